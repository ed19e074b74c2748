// Breaking texts into lines of a width: at blanks, inside a word too wide for
// a line, at line feeds, and the "…" on the last line a box holds.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>

#include "platform/Fonts.h"
#include "platform/TextWrap.h"
#include "platform/WholeTextLabel.h"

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

// A value shown whole on more lines keeps the sunken frame of its label, as
// a value of one line does.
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

}  // namespace
}  // namespace kestrin
