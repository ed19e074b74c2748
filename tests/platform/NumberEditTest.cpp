// A number box keeps its text whole and draws, out of focus, the form of
// its number that fits; taking the focus it shows the whole text to edit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <vector>

#include "platform/BoxText.h"
#include "platform/Fonts.h"
#include "platform/NumberEdit.h"
#include "platform/Twips.h"

namespace kestrin {
namespace {

// Two boxes of the dialogs side by side: a number box and a plain line edit.
struct Boxes {
  explicit Boxes(int widthTwips) : number(&window), plain(&window) {
    for (QLineEdit* box : {static_cast<QLineEdit*>(&number), &plain}) {
      box->setFont(DialogFont());
      PlaceTwips(*box, 0, box == &number ? 0 : 400, widthTwips, 285);
    }
    PlaceTwips(window, 0, 0, widthTwips + 200, 800);
  }
  QWidget window;
  NumberEdit number;
  QLineEdit plain;
};

// Out of focus the number box holds its text and draws, pixel for pixel, what
// a line edit draws of the fitted form: where it fits, in the fault colour
// and in a box of text margins.
TEST(NumberEdit, OutOfFocusItDrawsTheFormThatFitsAndKeepsItsText) {
  struct Case {
    const char* Text;
    const char* Shown;
    bool Fault;
    QMargins TextMargins;
  };
  const std::vector<Case> cases = {
      {"78.11", "78.11", false, {}},
      {"100000000000", "1E+11", false, {}},
      {"123456789012", "1.235E+11", false, {}},
      {"1.7976931348623157E+308", "1.8E+308", true, {}},
      {"123456789012", "1.23E+11", false, QMargins(6, 0, 4, 0)},
      {"no number at all, long", "no number at all, long", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    Boxes boxes(960);
    for (QLineEdit* box : {static_cast<QLineEdit*>(&boxes.number), &boxes.plain}) {
      box->setTextMargins(c.TextMargins);
      if (c.Fault) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0x00));
        box->setPalette(palette);
      }
    }
    boxes.number.setText(QString::fromLatin1(c.Text));
    boxes.number.setCursorPosition(0);
    boxes.plain.setText(QString::fromLatin1(c.Shown));
    boxes.plain.setCursorPosition(0);
    EXPECT_EQ(boxes.number.text(), QLatin1String(c.Text));
    EXPECT_EQ(boxes.number.ShownText(), QLatin1String(c.Shown));
    EXPECT_EQ(boxes.number.grab().toImage(), boxes.plain.grab().toImage());
  }
}

// The focus of the active window shows the whole text, and leaving shows the
// fitted form again, of what was typed meanwhile; the text itself changes
// only by typing.
TEST(NumberEdit, TakingTheFocusShowsTheWholeTextToEdit) {
  Boxes boxes(960);
  boxes.number.setText(QStringLiteral("123456789012"));
  boxes.window.show();
  QApplication::setActiveWindow(&boxes.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&boxes.window));
  QSignalSpy changes(&boxes.number, &QLineEdit::textChanged);

  boxes.number.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(boxes.number.ShownText(), QStringLiteral("123456789012"));
  boxes.plain.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(boxes.number.ShownText(), QStringLiteral("1.235E+11"));
  EXPECT_EQ(changes.count(), 0);

  boxes.number.setFocus(Qt::MouseFocusReason);
  boxes.number.end(false);
  QTest::keyClicks(&boxes.number, QStringLiteral("345"));
  EXPECT_EQ(boxes.number.ShownText(), QStringLiteral("123456789012345"));
  boxes.plain.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(boxes.number.text(), QStringLiteral("123456789012345"));
  EXPECT_EQ(boxes.number.ShownText(), QStringLiteral("1.235E+14"));
  EXPECT_EQ(changes.count(), 3);
}

// The focus of a window that is not the active one is no edit: while
// another window is in front the box shows the fitted form, and the whole
// text again once its window is active.
TEST(NumberEdit, ShowsTheFittedFormWhileItsWindowIsNotTheActiveOne) {
  Boxes boxes(960);
  boxes.number.setText(QStringLiteral("123456789012"));
  boxes.window.show();
  QApplication::setActiveWindow(&boxes.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&boxes.window));
  boxes.number.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(boxes.number.ShownText(), QStringLiteral("123456789012"));

  QWidget front;
  PlaceTwips(front, 3000, 0, 2000, 800);
  front.show();
  QApplication::setActiveWindow(&front);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&front));
  ASSERT_FALSE(boxes.window.isActiveWindow());
  ASSERT_EQ(boxes.window.focusWidget(), &boxes.number);
  EXPECT_EQ(boxes.number.ShownText(), QStringLiteral("1.235E+11"));

  QApplication::setActiveWindow(&boxes.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&boxes.window));
  EXPECT_EQ(boxes.number.ShownText(), QStringLiteral("123456789012"));
}

}  // namespace
}  // namespace kestrin
