// A dialog larger than the room the screen leaves it: its content below the
// title band scrolls in the room, by the keys and as Tab walks, its row of
// buttons stays on screen, and its top left corner too; a dialog that fits
// is left as it was. The file dialog, which lays itself out, shrinks into
// the room, and scrolls in it where its layout needs more. Alt and a
// disabled button's access key types nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/FileDialog.h"
#include "platform/RoomScroll.h"
#include "platform/Screen.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {
namespace {

// A dialog of 600x440 pixels: a title band, two columns of ten boxes and
// the row of OK, Cancel and Help along its bottom.
struct LargeDialog {
  QDialog Dialog;
  std::vector<QLineEdit*> Boxes;
  DialogButtons Buttons;

  LargeDialog() {
    AddTitleBand(Dialog, QStringLiteral("A Large Dialog"), -15, 0, 9030);
    for (int column = 0; column < 2; ++column)
      for (int row = 0; row < 10; ++row)
        Boxes.push_back(
            AddEntryBox(Dialog, RowName("box", column * 10 + row), 300 + column * 7500, 450 + row * 540));
    Buttons = AddDialogButtons(Dialog, {.Lefts = {5400, 6600, 7800}, .Top = 6000});
    ApplyDialogChrome(Dialog,
                      {.WidthTwips = 9000, .HeightTwips = 6600, .Cancel = [this] { Dialog.reject(); }});
  }

  bool ShowActive() {
    Dialog.show();
    Dialog.activateWindow();
    return QTest::qWaitForWindowActive(&Dialog);
  }
};

QRect OnScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

// Whether the widget is drawn whole inside the room scroll's viewport.
bool InView(const RoomScroll& scroll, const QWidget& widget) {
  return scroll.viewport()->rect().contains(
      QRect(widget.mapTo(scroll.viewport(), QPoint(0, 0)), widget.size()));
}

TEST(RoomScroll, ADialogThatFitsIsLeftAsItWas) {
  const ScreenSizeOverride screen(QSize(1024, 768));
  LargeDialog large;
  large.Dialog.show();
  EXPECT_EQ(RoomScroll::Of(large.Dialog), nullptr);
  EXPECT_EQ(large.Dialog.size(), QSize(600, 440));
  for (const QLineEdit* box : large.Boxes) EXPECT_EQ(box->parentWidget(), &large.Dialog);
  EXPECT_EQ(large.Boxes[10]->geometry(), QRect(Twips(7800), Twips(450), Twips(975), Twips(kBoxHeight)));
}

// 1024x768 at a scale factor of 2, with a panel along the bottom, and
// 800x600 at 2.
TEST(RoomScroll, ADialogLargerThanTheRoomKeepsItsButtonsOnScreen) {
  for (const QRect area : {QRect(0, 0, 512, 360), QRect(0, 0, 400, 300)}) {
    SCOPED_TRACE(area.width());
    const ScreenSizeOverride screen(area.size(), area);
    LargeDialog large;
    large.Dialog.show();
    const RoomScroll* scroll = RoomScroll::Of(large.Dialog);
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(area.contains(large.Dialog.frameGeometry())) << large.Dialog.frameGeometry().x();
    for (const QPushButton* button : {large.Buttons.First, large.Buttons.Cancel, large.Buttons.Help}) {
      EXPECT_TRUE(area.contains(OnScreen(*button))) << button->objectName().toStdString();
      EXPECT_FALSE(scroll->Canvas().isAncestorOf(button));
    }
    const auto* title = large.Dialog.findChild<TitleBand*>();
    EXPECT_EQ(title->y(), 0);
    EXPECT_EQ(scroll->y(), title->geometry().bottom() + 1);
    EXPECT_LE(scroll->geometry().bottom(), large.Buttons.First->y());
    // Every box is on the canvas, where it stood below the title band.
    for (const QLineEdit* box : large.Boxes) EXPECT_TRUE(scroll->Canvas().isAncestorOf(box));
    EXPECT_EQ(large.Boxes[10]->pos(), QPoint(Twips(7800), Twips(450) - title->height()));
  }
}

TEST(RoomScroll, TheFocusIsScrolledIntoViewAsTabWalks) {
  const ScreenSizeOverride screen(QSize(400, 300));
  LargeDialog large;
  ASSERT_TRUE(large.ShowActive());
  const RoomScroll* scroll = RoomScroll::Of(large.Dialog);
  ASSERT_NE(scroll, nullptr);
  large.Boxes.front()->setFocus();
  std::vector<std::string> hidden;
  for (std::size_t step = 0; step < large.Boxes.size() + 3; ++step) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (scroll->Canvas().isAncestorOf(focus) && !InView(*scroll, *focus))
      hidden.push_back(focus->objectName().toStdString());
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_EQ(hidden, std::vector<std::string>{});
  // The walk went down and across the canvas, and back to its top.
  EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

// A box that a check focuses is scrolled into view too.
TEST(RoomScroll, ABoxFocusedByTheProgramIsScrolledIntoView) {
  const ScreenSizeOverride screen(QSize(400, 300));
  LargeDialog large;
  ASSERT_TRUE(large.ShowActive());
  const RoomScroll* scroll = RoomScroll::Of(large.Dialog);
  ASSERT_NE(scroll, nullptr);
  large.Boxes.back()->setFocus();
  EXPECT_TRUE(InView(*scroll, *large.Boxes.back()));
  large.Boxes.front()->setFocus();
  EXPECT_TRUE(InView(*scroll, *large.Boxes.front()));
}

// The scroll takes the focus by Tab, and the keys scroll it: the arrows and
// the page keys step, Home and End go to the top and the bottom.
TEST(RoomScroll, TheKeysScrollTheCanvas) {
  const ScreenSizeOverride screen(QSize(400, 300));
  LargeDialog large;
  ASSERT_TRUE(large.ShowActive());
  RoomScroll* scroll = RoomScroll::Of(large.Dialog);
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->focusPolicy(), Qt::TabFocus);
  large.Buttons.Help->setFocus();
  QTest::keyClick(large.Buttons.Help, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), scroll);
  const QScrollBar* down = scroll->verticalScrollBar();
  QTest::keyClick(scroll, Qt::Key_End);
  EXPECT_EQ(down->value(), down->maximum());
  QTest::keyClick(scroll, Qt::Key_Home);
  EXPECT_EQ(down->value(), 0);
  QTest::keyClick(scroll, Qt::Key_Down);
  EXPECT_GT(down->value(), 0);
  QTest::keyClick(scroll, Qt::Key_Right);
  EXPECT_GT(scroll->horizontalScrollBar()->value(), 0);
}

// A centred dialog larger than the desktop keeps its top left corner on it.
TEST(RoomScroll, TheTopLeftCornerStaysOnScreen) {
  const ScreenSizeOverride screen(QSize(512, 384));
  QDialog dialog;
  ApplyDialogChrome(dialog, {.WidthTwips = 9000, .HeightTwips = 6600});
  EXPECT_EQ(dialog.pos(), QPoint(0, 0));
}

// Runs the look at the file dialog while it is up, then cancels it.
void WhileTheFileDialogIsUp(const std::function<void(QFileDialog&)>& look) {
  bool looked = false;
  QTimer::singleShot(0, [&look, &looked] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      look(*files);
      looked = true;
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  AskSaveFileName({QStringLiteral("Save Simulation Data"), QStringLiteral("CSV (*.csv)|*.csv"),
                   QStringLiteral("csv"), QDir::tempPath(), QStringLiteral("Sim1")});
  EXPECT_TRUE(looked) << "no file dialog came up";
}

// Where the file dialog's layout fits the room, it keeps its layout and
// takes the room where its own size is larger.
TEST(RoomScroll, AFileDialogWhoseLayoutFitsShrinksIntoTheRoom) {
  for (const QSize room : {QSize(1600, 1200), QSize(533, 400), QSize(400, 300)}) {
    SCOPED_TRACE(room.width());
    const ScreenSizeOverride screen(room);
    WhileTheFileDialogIsUp([&room](QFileDialog& files) {
      EXPECT_EQ(RoomScroll::Of(files), nullptr);
      EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(files.frameGeometry()))
          << files.frameGeometry().width() << "x" << files.frameGeometry().height();
      EXPECT_EQ(files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->parentWidget(), &files);
      for (const QPushButton* button : files.findChildren<QPushButton*>())
        EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(OnScreen(*button))) << button->text().toStdString();
    });
  }
}

// Whether the widget has been scrolled into view: at least half of as much
// of it as the view can hold shows there. A widget wider or taller than the
// view shows the part around its text cursor or current item.
bool ScrolledIntoView(const RoomScroll& scroll, const QWidget& widget) {
  const QRect place(widget.mapTo(scroll.viewport(), QPoint(0, 0)), widget.size());
  const QRect shown = place.intersected(scroll.viewport()->rect());
  const QSize view = scroll.viewport()->size();
  return 2 * shown.width() >= std::min(place.width(), view.width()) &&
         2 * shown.height() >= std::min(place.height(), view.height());
}

// The file dialog lays itself out: on a room smaller than its layout's
// least size, both ways, across only and down only, its layout scrolls in
// the room, its Save and Cancel stay on screen below it, and the focus is
// scrolled into view as Tab walks the whole dialog.
TEST(RoomScroll, AFileDialogSmallerThanItsLayoutScrollsWithItsButtonsOnScreen) {
  for (const QSize room : {QSize(240, 150), QSize(200, 480), QSize(640, 120)}) {
    SCOPED_TRACE(room.width());
    const ScreenSizeOverride screen(room);
    WhileTheFileDialogIsUp([&room](QFileDialog& files) {
      files.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&files));
      EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(files.frameGeometry()))
          << files.frameGeometry().x() << "," << files.frameGeometry().y() << " "
          << files.frameGeometry().width() << "x" << files.frameGeometry().height();
      RoomScroll* scroll = RoomScroll::Of(files);
      ASSERT_NE(scroll, nullptr);
      const QList<QPushButton*> buttons = files.findChildren<QPushButton*>();
      ASSERT_GE(buttons.size(), 2);
      for (const QPushButton* button : buttons) {
        EXPECT_FALSE(scroll->Canvas().isAncestorOf(button)) << button->text().toStdString();
        EXPECT_LT(scroll->geometry().bottom(), button->mapTo(&files, QPoint(0, 0)).y());
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(OnScreen(*button))) << button->text().toStdString();
      }
      EXPECT_TRUE(scroll->horizontalScrollBar()->maximum() > 0 || scroll->verticalScrollBar()->maximum() > 0);
      const auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      EXPECT_TRUE(scroll->Canvas().isAncestorOf(name));
      EXPECT_EQ(name->text(), QStringLiteral("Sim1"));

      std::vector<std::string> hidden;
      std::vector<QWidget*> walked;
      for (int step = 0; step < 40; ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        walked.push_back(focus);
        if (scroll->Canvas().isAncestorOf(focus) && !ScrolledIntoView(*scroll, *focus))
          hidden.push_back(focus->objectName().toStdString());
        QTest::keyClick(focus, Qt::Key_Tab);
      }
      EXPECT_EQ(hidden, std::vector<std::string>{});
      EXPECT_NE(std::find(walked.begin(), walked.end(), name), walked.end());
      EXPECT_NE(std::find(walked.begin(), walked.end(), scroll), walked.end());
      // The keys scroll the layout as they scroll a dialog's placed widgets.
      scroll->setFocus();
      const QScrollBar* across = scroll->horizontalScrollBar();
      const QScrollBar* down = scroll->verticalScrollBar();
      QTest::keyClick(scroll, Qt::Key_End);
      EXPECT_EQ(down->value(), down->maximum());
      QTest::keyClick(scroll, Qt::Key_Home);
      EXPECT_EQ(down->value(), 0);
      EXPECT_EQ(across->value(), 0);
      QTest::keyClick(scroll, Qt::Key_Right);
      EXPECT_EQ(across->value() > 0, across->maximum() > 0);
      QTest::keyClick(scroll, Qt::Key_Down);
      EXPECT_EQ(down->value() > 0, down->maximum() > 0);
    });
  }
}

// New Chemical's name typed before a type is chosen: Alt and the disabled
// OK's key adds no "k" to it; the enabled Cancel's key still cancels.
TEST(AccessKeys, ADisabledButtonsKeyTypesNothing) {
  const ScreenSizeOverride screen(QSize(1024, 768));
  LargeDialog large;
  int cancelled = 0;
  QObject::connect(large.Buttons.Cancel, &QPushButton::clicked, [&cancelled] { ++cancelled; });
  large.Buttons.First->setEnabled(false);
  ASSERT_TRUE(large.ShowActive());
  QLineEdit* name = large.Boxes.front();
  name->setFocus();
  QTest::keyClicks(name, QStringLiteral("New1"));
  QTest::keyClick(name, Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(name->text(), QStringLiteral("New1"));
  QTest::keyClick(name, Qt::Key_C, Qt::AltModifier);
  QTest::qWait(250);  // a button pressed by its access key clicks a moment later
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(name->text(), QStringLiteral("New1"));
}

}  // namespace
}  // namespace kestrin
