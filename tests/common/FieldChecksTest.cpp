// The number check, the fault steps, the refusal of a new name and the
// message catalogue's special line breaks.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "common/FieldChecks.h"
#include "common/Messages.h"
#include "platform/EntryField.h"
#include "platform/MessageBoxes.h"
#include "support/WindowTestSupport.h"

namespace kestrin {
namespace {

using test::FocusOf;

// Most texts are compared together with their line breaks, which are not uniform: MsgZero uses a
// bare \n, while MsgAddChemPermanently has \r\n at its first break and \n\r at its second.
// Replacing them by one kind of break makes this test fail.
TEST(Messages, LineBreaksAndBlanksAreExact) {
  EXPECT_EQ(messages::MsgZero.toStdString(), "The highlighted field may not hold\na zero value.");
  EXPECT_EQ(messages::MsgAddChemPermanently.toStdString(),
            "If you wish to add this chemical permanently\r\n"
            "to the Chemical database, you must click on\n\r"
            "the \"Save\" key under \"Database Operations\" ");
  EXPECT_TRUE(messages::MsgAddEnvPermanently.endsWith(
      QStringLiteral("must click on\n\rthe \"Save\" key under \"Database Operations\" ")));
  // The blanks before and after the middle line are part of the text and count in the comparison.
  EXPECT_EQ(messages::MsgAtLeastOne.toStdString(),
            "At least one of the fields on this form\r\n"
            "       must be greater than zero.      \r\n"
            "Please enter at least one positive value.");
  EXPECT_TRUE(
      messages::MsgLogKow.endsWith(QStringLiteral("This \r\nvalue should fall between -3 and +12.\r\n"
                                                  "Note that this value is the logarithm\r\n"
                                                  "of \"Kow\". Please enter a valid number.")));
  // Two blanks follow the full stop, and both are expected.
  EXPECT_TRUE(messages::MsgNonNumeric.contains(QStringLiteral("character.  Please")));
  EXPECT_FALSE(messages::MsgExponent.contains(QLatin1Char('\n')));
  EXPECT_EQ(messages::MsgAbsoluteZero.toStdString(),
            "The data temperature must be above absolute zero (-273.15 \u00B0C).\r\n"
            "Please enter a higher temperature.");
  EXPECT_TRUE(messages::MsgHalfLife.endsWith(QStringLiteral("\r\ndegradtion.")));
  EXPECT_TRUE(messages::MsgOrgCarb.endsWith(QStringLiteral("\r\n    be between zero and one.")));
  EXPECT_TRUE(messages::MsgLipid.endsWith(QStringLiteral("\r\n  be between zero and one.")));
  // The tests compare the style of a shown message with the plain numbers 48 and 64, so the
  // constants must keep these values.
  EXPECT_EQ(messages::StyleExclamation, 48);
  EXPECT_EQ(messages::StyleInformation, 64);
}

// One text put into a field and the outcome expected from CheckNumberField. Title and message are
// pointers into the catalogue, which lets a null title mark the rows that pass.
struct NumberCase {
  std::string text;
  const QString* title;  // nullptr: passes
  const QString* message;
  // Empty in the refused rows, since the check clears the field, and the same as text in the rows
  // that pass.
  std::string textAfter;
  // Not looked at for a refused text, where the 0 just fills the place.
  double value;  // the number read when it passes
};

// Cuts the text to 24 characters, because some rows run to about 400 digits and would swamp the
// test output.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text.substr(0, 24) << '"'; }

class NumberCheck : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberCheck, FaultTitleTextAndValue) {
  const NumberCase& c = GetParam();
  QWidget window;
  // The window owns the edit as its Qt parent. It is declared first and so destroyed last, after
  // the EntryField that refers to the edit.
  auto* edit = new QLineEdit(QString::fromStdString(c.text), &window);
  EntryField field(*edit);
  // Has to exist before the check runs, so that the message of a refusal is recorded here.
  ScriptedMessages messages;

  const std::optional<double> number = CheckNumberField(field);

  if (c.title == nullptr) {
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(messages.Count(), 0);
    // Compared exactly as doubles: 3E-38 rounded to a float on the way would no longer be equal to
    // the literal.
    EXPECT_EQ(*number, c.value);
    EXPECT_FALSE(field.IsFault());
  } else {
    EXPECT_FALSE(number.has_value());
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Title, *c.title);
    EXPECT_EQ(messages.Last().Text, *c.message);
    EXPECT_EQ(messages.Last().Style, 48);
    EXPECT_TRUE(field.IsFault());
  }
  // The text is left just as typed when it passes: " 2.5 " gives the number 2.5 but keeps its
  // blanks.
  EXPECT_EQ(field.Text().toStdString(), c.textAfter);
}

using namespace kestrin::messages;
// A 1 followed by 399 zeros, 400 digits in all, is 1E+399 and so beyond the double range, which
// ends near 1.8E+308.
const std::string k400Digits = "1" + std::string(399, '0');

// Blanks alone are not an empty field, so they get the non-numeric title, as do "inf" and a comma
// between digits. In size, 3E+38 passes and 3.1E+38 does not; 3E-38 passes and 1E-39 does not; the
// sign makes no difference. Zero is exempt from the lower limit, however it is written: 0e-400
// passes, while 1e-400, which a double can hold only as 0, is refused because its digits are not
// zero.
INSTANTIATE_TEST_SUITE_P(Texts, NumberCheck,
                         ::testing::Values(NumberCase{"", &TitleIncomplete, &MsgIncomplete, "", 0},
                                           NumberCase{"   ", &TitleNonNumeric, &MsgNonNumeric, "", 0},
                                           NumberCase{"12abc", &TitleNonNumeric, &MsgNonNumeric, "", 0},
                                           NumberCase{"inf", &TitleNonNumeric, &MsgNonNumeric, "", 0},
                                           NumberCase{"1,000", &TitleNonNumeric, &MsgNonNumeric, "", 0},
                                           // Beyond the double range, or non-zero and too small to
                                           // be told from 0: out of bounds like 4E+38 and 1E-39.
                                           NumberCase{"1e400", &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"-1e400", &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"1.8e308", &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{k400Digits, &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"-" + k400Digits, &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"1e-400", &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"-1e-400", &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"0." + std::string(400, '0') + "1", &TitleBounds,
                                                      &MsgExponent, "", 0},
                                           NumberCase{"0e-400", nullptr, nullptr, "0e-400", 0},
                                           NumberCase{"3E-38", nullptr, nullptr, "3E-38", 3E-38},
                                           NumberCase{"-3E-38", nullptr, nullptr, "-3E-38", -3E-38},
                                           NumberCase{"3E+38", nullptr, nullptr, "3E+38", 3E+38},
                                           NumberCase{"-3E+38", nullptr, nullptr, "-3E+38", -3E+38},
                                           NumberCase{"1E-39", &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"-1E-39", &TitleBounds, &MsgExponent, "", 0},
                                           // Above the largest accepted magnitude but still
                                           // within the float range (3.4E+38).
                                           NumberCase{"3.1E+38", &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"-3.1E+38", &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"4E+38", &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"-4E+38", &TitleBounds, &MsgExponent, "", 0},
                                           NumberCase{"0.0", nullptr, nullptr, "0.0", 0},
                                           NumberCase{"0", nullptr, nullptr, "0", 0},
                                           NumberCase{" 2.5 ", nullptr, nullptr, " 2.5 ", 2.5}));

TEST(ShowFieldError, ClearsThenHighlightsThenAsksThenFocuses) {
  QWidget window;
  auto* first = new QLineEdit(&window);
  auto* edit = new QLineEdit(QStringLiteral("-5"), &window);
  EntryField field(*edit);
  // Another field holds the focus at the start, so that the move to the faulty field can be seen
  // and timed.
  first->setFocus();
  ScriptedMessages messages;
  // Shows that the callback really ran. Without it the test would pass the checks inside even if
  // no message came up.
  bool checkedAtMessage = false;
  // The callback looks at the field at the moment of the message, which makes the order of the
  // steps visible: text cleared and mark set before it, focus moved after it.
  messages.OnShow([&](const ShownMessage& m) {
    checkedAtMessage = true;
    EXPECT_EQ(field.Text(), QString()) << "cleared before the message";
    EXPECT_TRUE(field.IsFault()) << "highlighted after clearing, before the message";
    EXPECT_EQ(FocusOf(window), first) << "the focus moves after the message";
    EXPECT_EQ(m.Text, messages::MsgNegative);
  });

  ShowFieldError(field, messages::TitleNegative, messages::MsgNegative, messages::StyleExclamation,
                 FaultText::Cleared);

  EXPECT_TRUE(checkedAtMessage);
  EXPECT_TRUE(field.IsFault());
  EXPECT_EQ(FocusOf(window), edit);
}

// The optional last argument is called once the field is marked and before the message appears, so
// a field on another page can be brought into view while the user reads about it.
TEST(ShowFieldError, PageTurnsBetweenHighlightAndMessage) {
  QWidget window;
  auto* edit = new QLineEdit(QStringLiteral("x"), &window);
  EntryField field(*edit);
  ScriptedMessages messages;
  // Collects the steps in the order they happen. The page step also records whether the mark was
  // already set.
  std::vector<std::string> trail;
  messages.OnShow([&](const ShownMessage&) { trail.push_back("message"); });
  ShowFieldError(field, messages::TitleZero, messages::MsgZero, messages::StyleExclamation, FaultText::Kept,
                 [&] { trail.push_back(field.IsFault() ? "page after highlight" : "page too early"); });
  EXPECT_EQ(trail, (std::vector<std::string>{"page after highlight", "message"}));
  // FaultText::Kept leaves the text in place, in contrast to the Cleared of the test above.
  EXPECT_EQ(field.Text(), QStringLiteral("x"));
}

// A text field's one check is its length: a text as long as the field takes
// passes, a longer one gets the bounds fault and keeps its text, and a
// field that takes any length passes every text.
TEST(CheckTextLength, RefusesOnlyATextLongerThanTheFieldTakes) {
  // A MaxLength of 0 means no limit: the 13 characters of 7440-43-90000 are refused at 12 but pass
  // at 0. The 12 characters of 7440-43-9000 just fit.
  struct Case {
    const char* Text;
    int MaxLength;
    bool Passes;
  };
  for (const Case& c :
       {Case{"71-43-2", 12, true}, Case{"7440-43-9000", 12, true}, Case{"7440-43-90000", 12, false},
        Case{"", 12, true}, Case{"7440-43-90000", 0, true}}) {
    // Each case gets a new window, field and message record, so neither a mark nor a message
    // carries over from the case before.
    QWidget window;
    auto* edit = new QLineEdit(QString::fromUtf8(c.Text), &window);
    EntryField field(*edit);
    ScriptedMessages messages;
    EXPECT_EQ(CheckTextLength(field, c.MaxLength), c.Passes) << c.Text;
    // Holds for a refused text too: it is neither cut to the limit nor cleared, so the user can
    // shorten it.
    EXPECT_EQ(field.Text(), QString::fromUtf8(c.Text));
    EXPECT_EQ(field.IsFault(), !c.Passes);
    if (c.Passes) {
      EXPECT_EQ(messages.Count(), 0) << c.Text;
      // The checks below concern the message of a refusal, which a passing text does not have.
      continue;
    }
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Title, messages::TitleBounds);
    // The expected text is built from the same limit, so the message has to fit the field at hand.
    EXPECT_EQ(messages.Last().Text, messages::MsgTooLong(c.MaxLength));
  }
}

// For a fault that lies in several fields together. Each field of the group is marked, no text is
// cleared, and the focus goes to the field named last in the call.
TEST(ShowGroupError, HighlightsTheGroupClearsNothingFocusesTheNamedField) {
  QWidget window;
  auto* a = new QLineEdit(QStringLiteral("0.5"), &window);
  auto* b = new QLineEdit(QStringLiteral("0.7"), &window);
  // Stands outside the group and holds the focus at first, so it shows both that the mark stays
  // within the group and that the focus moves.
  auto* other = new QLineEdit(QStringLiteral("1"), &window);
  EntryField fa(*a), fb(*b), fo(*other);
  other->setFocus();
  ScriptedMessages messages;
  messages.QueueAnswer(kAnswerOK);

  // The second field is named for the focus, which tells the named field apart from simply the
  // first of the group.
  ShowGroupError({&fa, &fb}, messages::TitleBounds, messages::MsgVolFract, &fb);

  EXPECT_TRUE(fa.IsFault());
  EXPECT_TRUE(fb.IsFault());
  EXPECT_FALSE(fo.IsFault());
  EXPECT_EQ(a->text(), QStringLiteral("0.5"));
  EXPECT_EQ(FocusOf(window), b);
  // The call gives no style, and the message comes up with the exclamation style.
  EXPECT_EQ(messages.Last().Style, 48);
}

// With no fields and a null focus field the call comes down to showing the message, and the focus
// stays where it was.
TEST(ShowGroupError, AnEmptyGroupHighlightsNothingAndKeepsTheFocus) {
  QWidget window;
  auto* a = new QLineEdit(QStringLiteral("0"), &window);
  EntryField fa(*a);
  a->setFocus();
  ScriptedMessages messages;
  ShowGroupError({}, messages::TitleTotalZero, messages::MsgAtLeastOne, nullptr);
  EXPECT_FALSE(fa.IsFault());
  EXPECT_EQ(FocusOf(window), a);
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Total Must Exceed Zero"));
}

// A name the search finds stored, a name it does not, and a search that
// fails (nullopt), as a save-conflict dialog's search answers them.
std::optional<bool> SearchOf(const QString& name) {
  // Three answers are possible: true for "Stored" in upper or lower case, false for another name,
  // and nullopt when the search itself fails, which is not the same as not found.
  if (name == QStringLiteral("unsearchable")) return std::nullopt;
  return name.compare(QStringLiteral("Stored"), Qt::CaseInsensitive) == 0;
}

// One name and what RefuseNewName must do with it: its answer, the message, the mark and the focus
// are set out separately because they do not always go together.
struct NewNameCase {
  const char* label;
  const char* name;
  bool searched;           // a search is given
  // Also true when the search fails, as a name that could not be looked up is not accepted.
  bool refused;            // RefuseNewName's answer: the name cannot be used
  // Null does not imply acceptance: after a failed search the name is refused without a message
  // from here.
  const char* shownTitle;  // the refusal shown; nullptr: none
  bool highlighted;
  bool focused;  // the box takes the focus from the other box
};

void PrintTo(const NewNameCase& c, std::ostream* os) { *os << c.label; }

class RefuseNewNameTest : public ::testing::TestWithParam<NewNameCase> {};

TEST_P(RefuseNewNameTest, RefusesAnEmptyOrAStoredNameWithItsOwnWords) {
  const NewNameCase& c = GetParam();
  // Every wording differs from the others, so a message that uses the wrong pair is noticed.
  const NewNameRefusals refusals = {
      .Empty = {QStringLiteral("Empty title"), QStringLiteral("Empty text")},
      .Stored = {QStringLiteral("Stored title"), QStringLiteral("Stored text")}};
  QWidget window;
  auto* box = new QLineEdit(QString::fromLatin1(c.name), &window);
  auto* other = new QLineEdit(&window);
  EntryField field(*box, FaultMark::KeptOnChange);
  // The other box starts with the focus, so the rows can tell whether it was moved to the name
  // box.
  other->setFocus();
  ScriptedMessages messages;
  int searches = 0;
  // Counts its calls, so the test can tell that an empty name is refused before the search is
  // asked.
  const IsNameStored search = [&searches](const QString& name) {
    ++searches;
    return SearchOf(name);
  };

  // A default-constructed IsNameStored stands for no search, in which case just the empty name is
  // refused.
  EXPECT_EQ(RefuseNewName(box->text(), field, refusals, c.searched ? search : IsNameStored()), c.refused);

  if (c.shownTitle == nullptr) {
    EXPECT_EQ(messages.Count(), 0);
  } else {
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Title, QLatin1String(c.shownTitle));
    // The expected text is derived from the title: "Stored title" becomes "Stored text".
    EXPECT_EQ(messages.Last().Text,
              QString(QLatin1String(c.shownTitle)).replace(QStringLiteral("title"), QStringLiteral("text")));
    EXPECT_EQ(messages.Last().Style, 48);
  }
  EXPECT_EQ(field.IsFault(), c.highlighted);
  // The cast gives the choice between the two boxes the type QWidget*, to be compared with the
  // widget in focus.
  EXPECT_EQ(FocusOf(window), c.focused ? static_cast<QWidget*>(box) : other);
  EXPECT_EQ(searches, c.searched && c.name[0] != '\0' ? 1 : 0) << "an empty name is not searched";
}

// "sTORED" is refused because the search ignores case, and two blanks count as a name, unlike an
// empty text. "Stored" passes when no search is given, since nothing can then tell that it is
// taken. The failed search is the mixed row: refused, with neither message nor mark, but with the
// focus moved to the box.
INSTANTIATE_TEST_SUITE_P(
    Names, RefuseNewNameTest,
    ::testing::Values(NewNameCase{"EmptySearched", "", true, true, "Empty title", true, true},
                      NewNameCase{"EmptyWithoutSearch", "", false, true, "Empty title", true, true},
                      NewNameCase{"StoredInOtherCase", "sTORED", true, true, "Stored title", true, true},
                      NewNameCase{"Free", "Free", true, false, nullptr, false, false},
                      NewNameCase{"BlanksOnlyAreAName", "  ", true, false, nullptr, false, false},
                      NewNameCase{"NotSearchedWithoutSearch", "Stored", false, false, nullptr, false, false},
                      NewNameCase{"SearchFailed", "unsearchable", true, true, nullptr, false, true}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kestrin
