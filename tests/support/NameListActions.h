#pragma once
// A person's ways with an editor's name list: the window made active with the
// focus in the name box, the list opened by a click on its arrow, and closed
// again without a choice, or with the entry it opened on chosen.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kestrin::test {

// How an open list is closed without a choice.
enum class ListClosing { Escape, ClickOutside, ArrowAgain };

inline const char* ClosingName(ListClosing closing) {
  switch (closing) {
    case ListClosing::Escape:
      return "Escape";
    case ListClosing::ClickOutside:
      return "ClickOutside";
    case ListClosing::ArrowAgain:
      return "ArrowAgain";
  }
  return "";
}

// Every closing, for a table of cases.
inline auto EveryClosing() {
  return ::testing::Values(ListClosing::Escape, ListClosing::ClickOutside, ListClosing::ArrowAgain);
}

// The name of a case of a table over (a path with a Path name, a closing).
template <typename Param>
std::string PathAndClosingName(const ::testing::TestParamInfo<Param>& info) {
  return std::string(std::get<0>(info.param).Path) + "_" + ClosingName(std::get<1>(info.param));
}

// A choice in the open list, as a click on the entry at index does it: the
// list opened on it, closed, and the entry activated.
inline void ChooseEntry(QComboBox& box, int index) {
  box.showPopup();
  box.setCurrentIndex(index);
  box.hidePopup();
  emit box.activated(index);
}

inline QPoint ArrowCentre(QComboBox& box) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box).center();
}

// The window active and the focus in the name box's text, as after a click
// there: leaving the text then is a loss of focus, as for a person.
inline bool FocusNameBox(QComboBox& box) {
  QWidget* window = box.window();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) return false;
  box.lineEdit()->setFocus(Qt::MouseFocusReason);
  return box.lineEdit()->hasFocus();
}

// Opens the list by a click on the box's arrow; whether it opened.
inline bool OpenList(QComboBox& box) {
  if (!FocusNameBox(box)) return false;
  QTest::mouseClick(&box, Qt::LeftButton, {}, ArrowCentre(box));
  return box.view()->isVisible();
}

// Closes the open list without a choice; whether it closed.
inline bool CloseList(QComboBox& box, ListClosing closing) {
  switch (closing) {
    case ListClosing::Escape:
      QTest::keyClick(box.view(), Qt::Key_Escape);
      break;
    case ListClosing::ClickOutside: {
      // A click at the window's lower left corner, far from list and box,
      // through the window system, which closes a popup clicked outside.
      QWidget* window = box.window();
      QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(3, window->height() - 3));
      break;
    }
    case ListClosing::ArrowAgain:
      // The popup takes the click, over the box's arrow.
      QTest::mouseClick(box.view()->window(), Qt::LeftButton, {},
                        box.view()->window()->mapFromGlobal(box.mapToGlobal(ArrowCentre(box))));
      break;
  }
  QTest::qWait(50);  // a popup may close a moment after the click
  return !box.view()->isVisible();
}

// The wheel turned over the closed box, one notch down.
inline void TurnWheel(QWidget& target) {
  QWheelEvent wheel(QPointF(5, 5), target.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&target, &wheel);
}

// What the editor shows, as texts.
using ShownTexts = std::function<QStringList()>;

// Opens the list, checks that it opens on the current entry (with none Qt
// highlights its first), and closes it without a choice; then the paging
// keys and the wheel over the closed box. None of it may change what shows,
// nor the list's current entry.
inline void ExpectNoChangeWithoutAChoice(QComboBox& box, ListClosing closing, const ShownTexts& shown) {
  const QStringList before = shown();
  const int entry = box.currentIndex();
  ASSERT_TRUE(OpenList(box));
  if (entry >= 0) {
    EXPECT_EQ(box.view()->currentIndex().row(), entry);
  }
  ASSERT_TRUE(CloseList(box, closing));
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(box.currentIndex(), entry);
  for (QWidget* target : {static_cast<QWidget*>(box.lineEdit()), static_cast<QWidget*>(&box)}) {
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
      QTest::keyClick(target, key);
      EXPECT_EQ(shown(), before) << key;
    }
    TurnWheel(*target);
    EXPECT_EQ(shown(), before);
  }
}

}  // namespace kestrin::test
