// Breaking texts into lines of a width: at blanks, inside a word too wide for
// a line, at line feeds, and the "…" on the last line a box holds; a label
// that shows a name whole on more lines, within the screen's height, and a
// value whole on one line.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <map>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "platform/SidewaysScroll.h"
#include "platform/TextWrap.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"
#include "support/WholeTextChecks.h"

namespace kestrin {
namespace {

// Every character one unit wide.
double Characters(const QString& text) { return static_cast<double>(text.size()); }

struct WrapCase {
  const char* name;
  const char* text;
  double width;
  int maxLines;
  std::vector<const char*> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class TextWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksIntoTheLinesTheWidthHolds) {
  const WrapCase& c = GetParam();
  QStringList expected;
  for (const char* line : c.lines) expected << QString::fromUtf8(line);
  EXPECT_EQ(WrapText(QString::fromUtf8(c.text), c.width, Characters, c.maxLines), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrap,
    testing::Values(WrapCase{"Fits", "abc def", 7, 0, {"abc def"}},
                    WrapCase{"AtTheLastBlankThatFits", "abc def ghi", 8, 0, {"abc def", "ghi"}},
                    WrapCase{"BlanksAtABreakVanish", "abc   def", 4, 0, {"abc", "def"}},
                    WrapCase{"LeadingBlanksStay", "   abc", 6, 0, {"   abc"}},
                    WrapCase{"AWordWiderThanTheLine", "abcdefghij", 4, 0, {"abcd", "efgh", "ij"}},
                    WrapCase{"AtLineFeeds", "ab\r\ncd\n\nef", 10, 0, {"ab", "cd", "", "ef"}},
                    WrapCase{
                        "CutWhereTheBoxIsFull", "abc def ghi jkl mno", 7, 2, {"abc def", "ghi jk\u2026"}},
                    WrapCase{"NoCutWhenAllLinesFit", "abc def ghi", 7, 2, {"abc def", "ghi"}},
                    WrapCase{"CutAfterALineFeed", "ab\ncd\nef", 10, 2, {"ab", "cd\u2026"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A label shows the lines of its width, as many as its height holds, and
// every line fits the label.
TEST(ShowWrapped, FillsTheLabelsBoxAndNoMore) {
  QLabel label;
  label.setFont(VbFont(QStringLiteral("MS Sans Serif"), 8.25));
  const QFontMetricsF metrics(label.font());
  label.resize(120, static_cast<int>(3 * metrics.lineSpacing()) + 1);
  const QString text =
      QString(QStringLiteral("Lorem ipsum dolor sit amet ")).repeated(5) + QString(135, QLatin1Char('x'));
  EXPECT_EQ(ShowWrapped(label, text), 3);
  const QStringList lines = label.text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines.back().endsWith(QChar(0x2026)));
  for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), 120) << line.toStdString();
  EXPECT_EQ(ShowWrapped(label, QString()), 0);
  EXPECT_EQ(label.text(), QString());
}

// A text shown whole on more lines keeps the sunken frame of its label, as
// a text of one line does.
TEST(WholeTextLabel, TextOfMoreLinesKeepsTheLabelsFrame) {
  const auto framed = [](QLabel& label) {
    label.setFont(VbFont(QStringLiteral("MS Sans Serif"), 8.25));
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.resize(60, 15);
  };
  WholeTextLabel wrapped;
  framed(wrapped);
  wrapped.ShowWhole(QStringLiteral("1.7976931348623157E+308"));
  ASSERT_GT(wrapped.Lines().size(), 1);
  QLabel empty;
  framed(empty);
  empty.resize(wrapped.size());
  const QImage shown = wrapped.grab().toImage();
  const QImage frame = empty.grab().toImage();
  for (int y = 0; y < shown.height(); ++y) {
    EXPECT_EQ(shown.pixel(0, y), frame.pixel(0, y)) << "left edge, y " << y;
    EXPECT_EQ(shown.pixel(shown.width() - 1, y), frame.pixel(frame.width() - 1, y)) << "right edge, y " << y;
  }
}

// A window of a group with a row of a caption, a value and another label,
// beside a button: the value label as wide as the value less Short pixels.
struct ValueRow {
  const char* name;
  int Short;
};

void PrintTo(const ValueRow& c, std::ostream* os) { *os << c.name; }

class ValueLabel : public testing::TestWithParam<ValueRow> {
 protected:
  const QString value = QStringLiteral("4.94065645841247E-324");

  ValueLabel() {
    window.setFixedSize(460, 120);
    window.winId();  // its frame known, as on screen
    window.move(10, 10);
    band.setGeometry(0, 0, 460, 10);
    group.setGeometry(10, 20, 300, 60);
    caption.setGeometry(5, 10, 60, 15);
    const int width = static_cast<int>(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(value)));
    label.setGeometry(70, 10, width - GetParam().Short, 15);
    neighbour.setGeometry(label.geometry().right() + 21, 10, 40, 15);
    below.setGeometry(label.geometry().right() + 21, 35, 40, 15);
    button.setGeometry(340, 20, 80, 25);
    lowerButton.setGeometry(250, 90, 80, 25);
  }

  std::map<const QWidget*, QRect> Places() const {
    std::map<const QWidget*, QRect> places;
    for (const QWidget* widget : std::initializer_list<const QWidget*>{
             &window, &band, &group, &caption, &label, &neighbour, &below, &button, &lowerButton})
      places[widget] = widget->geometry();
    return places;
  }

  QWidget window;
  QWidget band{&window};
  QWidget group{&window};
  QLabel caption{&group};
  WholeTextLabel label{&group, TextBreaks::Never};
  QLabel neighbour{&group};
  QLabel below{&group};
  QPushButton button{&window};
  QPushButton lowerButton{&window};  // below the group, across its right edge only
};

// The value is shown whole on one line: it takes the free width of its row
// up to the next label, and where that is not enough the group and the
// window widen by the rest, what stands right of the value moving right
// and the band across the window widening alike; a button below the group
// that only reaches past its right edge stays as it is. A later, shorter
// value leaves the layout as it is.
TEST_P(ValueLabel, ShowsTheValueOnOneLineInTheFreeWidthOfItsRowOrAWiderWindow) {
  const int free = 20 - Twips(60);  // the row's gap less the clearance
  const QFontMetricsF metrics(label.font());
  // A widened value keeps a blank's width of air.
  const int wanted = GetParam().Short == 0
                         ? label.width()
                         : static_cast<int>(std::ceil(metrics.horizontalAdvance(value) +
                                                      metrics.horizontalAdvance(QLatin1Char(' '))));
  const int grown = std::max(0, wanted - label.width() - free);
  std::map<const QWidget*, QRect> expected = Places();
  expected[&label].setWidth(wanted);
  for (QWidget* widget : std::initializer_list<QWidget*>{&neighbour, &below, &button})
    expected[widget].translate(grown, 0);
  for (QWidget* widget : std::initializer_list<QWidget*>{&window, &band, &group})
    expected[widget].setWidth(expected[widget].width() + grown);
  label.ShowWhole(value);
  EXPECT_TRUE(test::ShowsOnOneLine(label));
  EXPECT_EQ(Places(), expected);
  EXPECT_EQ(window.minimumWidth(), window.maximumWidth());  // a fixed window stays fixed
  label.ShowWhole(QStringLiteral("1"));
  EXPECT_EQ(Places(), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ValueLabel,
                         testing::Values(ValueRow{"Fits", 0}, ValueRow{"InTheFreeWidth", 8},
                                         ValueRow{"JustBeyondTheFreeWidth", 20 - Twips(60)},
                                         ValueRow{"InAWiderWindow", 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name too long for the screen's height: the window grows to that height
// and no further, and stays on screen with its button; the label keeps the
// height that fits, and its lines scroll in it to the last. A short name
// gives the window its height back.
TEST(WholeTextLabel, ANameTooLongForTheScreenScrollsInItsPlace) {
  const ScreenSizeOverride screen(QSize(640, 400));
  QWidget window;
  window.setFixedSize(300, 150);
  window.move(100, 200);
  WholeTextLabel name(&window);
  name.setFont(VbFont(QStringLiteral("MS Sans Serif"), 8.25));
  name.setGeometry(10, 10, 200, 15);
  QPushButton button(&window);
  button.setGeometry(10, 110, 80, 25);

  const QString longName = test::LongName(10000);
  name.ShowWhole(longName);
  // The name takes the whole lines that fit the height the screen leaves.
  const int lineSpacing = static_cast<int>(std::ceil(QFontMetricsF(name.font()).lineSpacing()));
  EXPECT_LE(window.frameGeometry().height(), 400);
  EXPECT_GT(window.frameGeometry().height(), 400 - lineSpacing);
  EXPECT_TRUE(QRect(0, 0, 640, 400).contains(window.frameGeometry()));
  EXPECT_EQ(window.height() - button.geometry().bottom(), 150 - 134);
  EXPECT_GT(name.height(), 400 - 150 + 15 - lineSpacing);
  EXPECT_TRUE(test::ShowsWholeText(name, longName));
  const auto* scrollBar = name.findChild<QScrollBar*>(QStringLiteral("linesScrollBar"));
  ASSERT_NE(scrollBar, nullptr);
  ASSERT_FALSE(scrollBar->isHidden());
  EXPECT_TRUE(name.contentsRect().contains(scrollBar->geometry()));
  EXPECT_EQ(name.LineWidth(), name.contentsRect().width() - scrollBar->width());

  QWheelEvent down(QPointF(20, 20), name.mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&name, &down);
  EXPECT_GT(scrollBar->value(), 0);

  // By the keys too, once Tab gives it the focus.
  EXPECT_EQ(name.focusPolicy(), Qt::TabFocus);
  QTest::keyClick(&name, Qt::Key_End);
  EXPECT_EQ(scrollBar->value(), scrollBar->maximum());
  QTest::keyClick(&name, Qt::Key_Up);
  EXPECT_EQ(scrollBar->value(), scrollBar->maximum() - 1);
  QTest::keyClick(&name, Qt::Key_Home);
  EXPECT_EQ(scrollBar->value(), 0);
  QTest::keyClick(&name, Qt::Key_PageDown);
  EXPECT_GT(scrollBar->value(), 1);

  name.ShowWhole(QStringLiteral("Benzene"));
  EXPECT_TRUE(scrollBar->isHidden());
  EXPECT_EQ(name.focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(name.height(), 15);
  EXPECT_EQ(window.height(), 150);
  EXPECT_EQ(name.LineWidth(), name.contentsRect().width());
}

// A row of values wider than the screen's available width: the window grows
// to that width and no further, and stays on screen with its button; the
// value is whole on one line on the group's canvas, which scrolls sideways
// inside the group from the value's beginning to its end, and the label
// beside it stays beside it. The group keeps its place; the scroll bar takes the room below the
// row where the group has it, else the group and the window grow downward
// by what it lacks.
TEST(SidewaysScroll, ARowWiderThanTheScreenScrollsInItsGroup) {
  for (const int roomBelow : {40, 0}) {
    SCOPED_TRACE(roomBelow);
    const ScreenSizeOverride screen(QSize(300, 400));
    QWidget window;
    window.setFixedSize(260, 140);
    window.move(20, 100);
    QGroupBox group(&window);
    group.setGeometry(10, 10, 200, 40 + roomBelow);
    QLabel caption(QStringLiteral("Value"), &group);
    caption.setGeometry(8, 15, 40, 15);
    WholeTextLabel value(&group, TextBreaks::Never);
    value.setGeometry(50, 15, 60, 15);
    QLabel neighbour(QStringLiteral("Next"), &group);
    neighbour.setGeometry(130, 15, 40, 15);
    QPushButton button(&window);
    button.setGeometry(170, 100, 80, 25);
    const QString wide = QString(QStringLiteral("4.94065645841247E-324 ")).repeated(4).trimmed();
    window.show();

    value.ShowWhole(wide);
    EXPECT_TRUE(test::ShowsOnOneLine(value));
    EXPECT_TRUE(QRect(0, 0, 300, 400).contains(window.frameGeometry()));
    EXPECT_TRUE(window.rect().contains(button.geometry()));
    EXPECT_EQ(group.pos(), QPoint(10, 10));
    const SidewaysScroll* scroll = SidewaysScroll::OfCanvas(*value.parentWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(&scroll->Holder(), &group);
    EXPECT_EQ(caption.parentWidget(), value.parentWidget());
    EXPECT_TRUE(group.rect().contains(scroll->geometry()));
    EXPECT_GT(neighbour.x(), value.geometry().right());
    EXPECT_EQ(neighbour.y(), value.y());
    if (roomBelow > 0) {
      EXPECT_EQ(group.height(), 40 + roomBelow);
      EXPECT_EQ(window.height(), 140);
    } else {
      EXPECT_GT(group.height(), 40);
      EXPECT_EQ(window.height(), 140 + group.height() - 40);
    }
    // The scroll reaches both ends of the value.
    QApplication::processEvents();
    QScrollBar& bar = *scroll->horizontalScrollBar();
    const auto shown = [&] { return QRect(value.mapTo(scroll->viewport(), QPoint(0, 0)), value.size()); };
    bar.setValue(bar.minimum());
    EXPECT_GE(shown().left(), 0);
    bar.setValue(bar.maximum());
    EXPECT_LE(shown().right(), scroll->viewport()->rect().right());
    EXPECT_GT(bar.maximum(), 0);
  }
}

// A value cut by the edge of the view is marked as going on, at the edge
// that cuts it; the scroll takes the focus by Tab, and the arrows, Home and
// End move it.
TEST(SidewaysScroll, ACutValueIsMarkedAndTheKeysScroll) {
  const ScreenSizeOverride screen(QSize(300, 400));
  QWidget window;
  window.setFixedSize(260, 140);
  QGroupBox group(&window);
  group.setGeometry(10, 10, 200, 80);
  WholeTextLabel value(&group, TextBreaks::Never);
  value.setGeometry(50, 15, 60, 15);
  window.show();
  value.ShowWhole(QStringLiteral("1.23456789012345E+30 ").repeated(3).trimmed());
  SidewaysScroll* scroll = SidewaysScroll::OfCanvas(*value.parentWidget());
  ASSERT_NE(scroll, nullptr);
  QApplication::processEvents();
  using Cut = SidewaysScroll::Cut;
  const auto edges = [scroll] {
    std::vector<Cut> cut;
    for (const SidewaysScroll::CutValue& value : scroll->CutValues()) cut.push_back(value.Edge);
    return cut;
  };
  EXPECT_EQ(edges(), std::vector<Cut>{Cut::Right});
  EXPECT_EQ(scroll->focusPolicy(), Qt::TabFocus);
  QScrollBar& bar = *scroll->horizontalScrollBar();
  QTest::keyClick(scroll, Qt::Key_Right);
  EXPECT_GT(bar.value(), 0);
  bar.setValue(value.x() + 10);
  EXPECT_EQ(edges(), (std::vector<Cut>{Cut::Left, Cut::Right}));
  QTest::keyClick(scroll, Qt::Key_End);
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_EQ(edges(), std::vector<Cut>{Cut::Left});
  QTest::keyClick(scroll, Qt::Key_Left);
  EXPECT_LT(bar.value(), bar.maximum());
  QTest::keyClick(scroll, Qt::Key_Home);
  EXPECT_EQ(bar.value(), 0);

  // The cut end fades into the group's ground at the edge of the view.
  const QImage drawn = window.grab().toImage();
  const QPoint edge = scroll->viewport()->mapTo(&window, QPoint(scroll->viewport()->width() - 10, 0));
  const QRect text(value.mapTo(&window, QPoint(0, 0)), value.size());
  int dark = 0;
  for (int y = text.top(); y <= text.bottom(); ++y)
    if (qGray(drawn.pixel(edge.x(), y)) < 96) ++dark;
  EXPECT_EQ(dark, 0);
}

// The names of one window share the height the screen leaves it: two names
// too long for it each take half of it and scroll; a short name takes its
// line, and the other the rest.
TEST(WholeTextLabel, TheNamesOfAWindowShareTheScreensHeight) {
  const ScreenSizeOverride screen(QSize(640, 400));
  QWidget window;
  window.setFixedSize(300, 150);
  WholeTextLabel first(&window);
  WholeTextLabel second(&window);
  for (WholeTextLabel* name : {&first, &second}) name->setFont(VbFont(QStringLiteral("MS Sans Serif"), 8.25));
  first.setGeometry(10, 10, 200, 15);
  second.setGeometry(10, 40, 200, 15);
  const QString longName = test::LongName(10000);
  first.ShowWhole(longName);
  second.ShowWhole(longName);
  // Each takes the whole lines of its share.
  const int lineSpacing = static_cast<int>(std::ceil(QFontMetricsF(first.font()).lineSpacing()));
  EXPECT_LE(window.frameGeometry().height(), 400);
  EXPECT_GT(window.frameGeometry().height(), 400 - 2 * lineSpacing);
  EXPECT_LE(std::abs(first.height() - second.height()), lineSpacing);
  EXPECT_EQ(second.y() - first.geometry().bottom(), 40 - 24);
  for (const WholeTextLabel* name : {&first, &second}) EXPECT_TRUE(test::ShowsWholeText(*name, longName));

  first.ShowWhole(QStringLiteral("Benzene"));
  EXPECT_EQ(first.height(), 15);
  EXPECT_LE(second.height(), 400 - 150 + 15);
  EXPECT_GT(second.height(), 400 - 150 + 15 - lineSpacing);
  EXPECT_TRUE(test::ShowsWholeText(second, longName));
}

}  // namespace
}  // namespace kestrin
