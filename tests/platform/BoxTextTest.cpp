// What a box shows: a number in a form that fits the box, the same number
// where one fits, else the number rounded to the digits that fit, measured
// against Qt's own drawing of the box.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QStyleFactory>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/NumberText.h"
#include "platform/BoxText.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "support/WindowTestSupport.h"

namespace kestrin {
namespace {

using test::ShowsStartOfText;
using test::ShowsWholeText;

// A box of the dialogs: the dialog font, 285 twips high.
struct Box {
  explicit Box(int widthTwips) {
    edit.setFont(DialogFont());
    PlaceTwips(edit, 0, 0, widthTwips, 285);
  }
  QLineEdit edit;
};

// The test of TextFits with TextAreaWidth is the one Qt makes: the longest
// text that passes it is drawn whole, one more character is scrolled, in
// boxes with and without a frame and with text margins.
TEST(BoxText, TheFitIsWhereTheBoxStartsToScroll) {
  struct Case {
    const char* What;
    int WidthTwips;
    bool Frame;
    QMargins TextMargins;
    QString Characters;
  };
  const std::vector<Case> cases = {
      {"half-life box", 960, true, {}, QStringLiteral("1234567890")},
      {"narrow box, exponent characters", 600, true, {}, QStringLiteral("1.5E+-07")},
      {"wide box", 1440, true, {}, QStringLiteral("9876543210")},
      {"no frame", 960, false, {}, QStringLiteral("1234567890")},
      {"text margins", 1200, true, QMargins(5, 0, 7, 0), QStringLiteral("0.0123E-4")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Box box(c.WidthTwips);
    box.edit.setFrame(c.Frame);
    box.edit.setTextMargins(c.TextMargins);
    const QFontMetrics metrics = box.edit.fontMetrics();
    const int width = TextAreaWidth(box.edit);
    QString text;
    while (TextFits(text + c.Characters[text.size() % c.Characters.size()], metrics, width))
      text += c.Characters[text.size() % c.Characters.size()];
    ASSERT_GE(text.size(), 3);

    box.edit.setText(text);
    EXPECT_TRUE(ShowsWholeText(box.edit)) << text.toStdString();
    box.edit.setText(text + c.Characters[text.size() % c.Characters.size()]);
    EXPECT_FALSE(ShowsWholeText(box.edit)) << box.edit.text().toStdString();
  }
}

// At the narrowest text area that TextFits passes for a text, and a pixel
// either side of it, the test says what Qt draws: one pixel less scrolls the
// text, the exact width and one more show it whole.
TEST(BoxText, TheFitAgreesWithQtAtTheExactWidthOfTheText) {
  for (const QString& text :
       {QStringLiteral("1.00E+11"), QStringLiteral("0.0123456"), QStringLiteral("-250")}) {
    Box box(960);
    const QFontMetrics metrics = box.edit.fontMetrics();
    int exact = 1;
    while (!TextFits(text, metrics, exact)) ++exact;
    const int besidesText = box.edit.width() - TextAreaWidth(box.edit);
    for (const int width : {exact - 1, exact, exact + 1}) {
      box.edit.resize(width + besidesText, box.edit.height());
      ASSERT_EQ(TextAreaWidth(box.edit), width);
      box.edit.setText(text);
      EXPECT_EQ(ShowsWholeText(box.edit), width >= exact) << text.toStdString() << " in " << width;
      EXPECT_EQ(TextFits(text, metrics, width), width >= exact);
    }
  }
}

// The shown text is the plain text where it fits or where it is no number;
// else the narrowest form of the same value in printf's style where that
// fits; else the value rounded to the most digits that fit, ties to even.
TEST(BoxText, ANumberTooWideForItsBoxShowsAFormOfItThatFits) {
  enum class Form { Plain, Exact, Rounded };
  struct Case {
    const char* Plain;
    int WidthTwips;
    const char* Shown;
    Form Is;
    const char* More = nullptr;  // the next rounded form of more digits, which does not fit
  };
  const std::vector<Case> cases = {
      {"100000000000", 960, "1E+11", Form::Exact},
      {"250000000000", 960, "2.5E+11", Form::Exact},
      {"-25000000000", 960, "-2.5E+10", Form::Exact},
      {"12500000000000", 960, "1.25E+13", Form::Exact},
      {"120000000", 720, "1.2E+08", Form::Exact},
      {"1E-05", 960, "1E-05", Form::Plain},
      {"78.11", 960, "78.11", Form::Plain},
      {"0", 600, "0", Form::Plain},
      // A box wide enough keeps the plain text.
      {"100000000000", 2400, "100000000000", Form::Plain},
      // No exact form fits: the most digits that do, in the exponent form
      // where the fixed one would be cut.
      {"123456789012", 960, "1.235E+11", Form::Rounded, "1.2346E+11"},
      {"-123456789012", 960, "-1.235E+11", Form::Rounded, "-1.2346E+11"},
      {"1.2345678E-05", 960, "1.2346E-05", Form::Rounded, "1.23457E-05"},
      {"1.7976931348623157E+308", 960, "1.8E+308", Form::Rounded, "1.798E+308"},
      {"0.30000000000000004", 960, "0.3", Form::Rounded, "0.30000000000000004"},
      {"3.14159265358979", 720, "3.14159", Form::Rounded, "3.141593"},
      // The value is rounded, not its decimal text: 123450000000 lies
      // halfway and goes to the even digit, 1.0005 lies below its text.
      {"123450000000", 900, "1.234E+11", Form::Rounded, "1.2345E+11"},
      {"123450000001", 900, "1.235E+11", Form::Rounded, "1.2345E+11"},
      {"1.0005E+300", 900, "1E+300", Form::Rounded, "1.0005E+300"},
      // Beyond the double range: no exact form, rounded all the same.
      {"1.79769313486232E+308", 960, "1.8E+308", Form::Rounded, "1.798E+308"},
      // Not even one digit fits: the narrowest form, cut at the edge.
      {"1.7976931348623157E+308", 360, "2E+308", Form::Rounded},
      // Texts that are no number, or none a double holds, stay as they are.
      {"no number at all, long", 960, "no number at all, long", Form::Plain},
      {"1e400 and more digits", 960, "1e400 and more digits", Form::Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Plain);
    Box box(c.WidthTwips);
    const QFontMetrics metrics = box.edit.fontMetrics();
    const int width = TextAreaWidth(box.edit);
    const QString shown = FittedNumberText(QString::fromLatin1(c.Plain), metrics, width);
    EXPECT_EQ(shown.toStdString(), c.Shown);
    // A rounded form spells another number, an exact one the same.
    EXPECT_EQ(std::strtold(shown.toLatin1().constData(), nullptr) == std::strtold(c.Plain, nullptr),
              c.Is != Form::Rounded);
    if (c.More != nullptr) {
      EXPECT_TRUE(TextFits(shown, metrics, width));
      EXPECT_FALSE(TextFits(QString::fromLatin1(c.More), metrics, width));
    }
    // What fits is drawn whole by a line edit.
    box.edit.setText(shown);
    EXPECT_EQ(ShowsWholeText(box.edit), TextFits(shown, metrics, width));
  }
}

// A long text that the program writes shows its start, in a box and in an
// editable combo box.
TEST(BoxText, AFilledTextShowsItsStart) {
  const QString name = QStringLiteral("User defined - KVZ - standard environment, with a long name");
  Box box(2000);
  ShowStartOfText(box.edit, name);
  EXPECT_EQ(box.edit.text(), name);
  EXPECT_FALSE(ShowsWholeText(box.edit));
  EXPECT_TRUE(ShowsStartOfText(box.edit));

  QComboBox combo;
  combo.setEditable(true);
  combo.setFont(DialogFont());
  PlaceTwips(combo, 0, 0, 3435, 315);
  ShowStartOfText(combo, name);
  EXPECT_EQ(combo.currentText(), name);
  EXPECT_TRUE(ShowsStartOfText(*combo.lineEdit()));
}

}  // namespace
}  // namespace kestrin
