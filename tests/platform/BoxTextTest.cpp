// What a box that the program fills shows: a number in a form that fits the
// box and reads back as the same number, measured against Qt's own drawing
// of the box.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QStyleFactory>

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
// else the narrowest form of the same value in printf's style.
TEST(BoxText, ANumberTooWideForItsBoxShowsItsShortestExactForm) {
  struct Case {
    const char* Plain;
    int WidthTwips;
    const char* Shown;
    bool Whole;  // whether the shown text fits
  };
  const std::vector<Case> cases = {
      {"100000000000", 960, "1E+11", true},
      {"250000000000", 960, "2.5E+11", true},
      {"-25000000000", 960, "-2.5E+10", true},
      {"12500000000000", 960, "1.25E+13", true},
      {"120000000", 720, "1.2E+08", true},
      {"1E-05", 960, "1E-05", true},
      {"78.11", 960, "78.11", true},
      {"0", 600, "0", true},
      // A box wide enough keeps the plain text.
      {"100000000000", 2400, "100000000000", true},
      // No form of the value is narrower: the plain text stays.
      {"123456789012", 960, "123456789012", false},
      {"0.30000000000000004", 960, "0.30000000000000004", false},
      // Texts that are no number, or none a double holds, stay as they are.
      {"no number at all, long", 960, "no number at all, long", false},
      {"1e400 and more digits", 960, "1e400 and more digits", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Plain);
    Box box(c.WidthTwips);
    box.edit.setText(QStringLiteral("typed before"));
    ShowNumberText(box.edit, QString::fromLatin1(c.Plain));
    EXPECT_EQ(box.edit.text().toStdString(), c.Shown);
    EXPECT_EQ(DecimalNumber(box.edit.text().toStdString()), DecimalNumber(c.Plain));
    EXPECT_EQ(ShowsWholeText(box.edit), c.Whole);
    EXPECT_TRUE(ShowsStartOfText(box.edit));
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
