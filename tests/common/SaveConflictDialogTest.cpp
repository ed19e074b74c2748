// The save-conflict dialog of both records, given made-up words: the Tab
// order each record's words choose and the focus when it opens, and what OK
// returns without a choice and after a search that failed.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "common/SaveConflictDialog.h"
#include "platform/EntryField.h"
#include "platform/MessageBoxes.h"
#include "support/WindowTestSupport.h"

namespace kestrin {
namespace {

using test::Child;
using test::FocusOf;

// Every word is made up, and only the Tab order differs between calls, so two dialogs built here
// differ in nothing else. Title and DatabaseTitle are distinct on purpose: a test can tell which
// of the two a message box carries. The %1 in Unsearchable is the place of the name searched for.
SaveConflictWords WordsOf(ConflictTabOrder order) {
  return {.DialogName = QStringLiteral("TestSaveConflictDialog"),
          .Title = QStringLiteral("Test Database Message"),
          .Explanation = QStringLiteral("Stored with other values."),
          .RenameCaption = QStringLiteral("RENAME this record."),
          .ChangedNameLabelName = QStringLiteral("changedNameLabel"),
          .PromptLabelName = QStringLiteral("newNamePromptLabel"),
          .Prompt = {.Left = 840, .Top = 1830, .Width = 990, .Height = 210},
          .OptionWidth = 4095,
          .TabOrder = order,
          .Refusals = {.Empty = {QStringLiteral("Empty"), QStringLiteral("No name")},
                       .Stored = {QStringLiteral("Stored"), QStringLiteral("Taken")}},
          .DatabaseTitle = QStringLiteral("Test Database"),
          .Unsearchable = QStringLiteral("\"%1\" could not be searched."),
          .UnsearchableOutcome = QStringLiteral("Nothing was written."),
          .HelpTopic = QStringLiteral("DBMESSCHEM")};
}

// A search that worked and found no record: the result holds an empty optional. That is not the
// same as SearchResult::Failed, which holds a reason and no answer.
SearchResult NotStored(const QString&) { return std::optional<StoredRecord>(); }

// The widgets Tab reaches from the focus on opening, in order, once round.
QStringList TabWalk(QWidget& dialog) {
  QStringList walk;
  // The walk ends at the first object name it has met before, so the widgets must bear distinct
  // names. With no focus it gives an empty list.
  for (QWidget* widget = FocusOf(dialog); widget != nullptr && !walk.contains(widget->objectName());) {
    walk << widget->objectName();
    // Steps at least once, then passes over widgets that Tab does not stop at, such as labels and
    // hidden boxes. The focus chain is a ring, so this ends only if some visible widget takes Tab
    // focus. The focus itself is not moved.
    do {
      widget = widget->nextInFocusChain();
    } while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible());
  }
  return walk;
}

struct OrderCase {
  const char* label;
  ConflictTabOrder order;
  QStringList walk;  // from the focus on opening
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the struct's
// raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.label; }

class SaveConflictTabOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SaveConflictTabOrder, OpensOnTheFirstOfItsOrderAndTabsThroughTheRest) {
  SaveConflictDialog dialog(WordsOf(GetParam().order), NotStored, QStringLiteral("Benzene"));
  // Must come before the walk: until the dialog is shown its widgets do not count as visible, and
  // TabWalk would find none to stop at.
  dialog.show();
  EXPECT_EQ(TabWalk(dialog), GetParam().walk);
}

INSTANTIATE_TEST_SUITE_P(Orders, SaveConflictTabOrder,
                         ::testing::Values(OrderCase{"ButtonsFirst",
                                                     ConflictTabOrder::ButtonsFirst,
                                                     {"okButton", "helpButton", "changeOption",
                                                      "renameOption", "newNameEdit", "cancelButton"}},
                                           // The focus on the CHANGE option takes RENAME out of the Tab walk:
                                           // the arrow keys move between the two.
                                           OrderCase{"ChoicesFirst",
                                                     ConflictTabOrder::ChoicesFirst,
                                                     {"changeOption", "newNameEdit", "okButton",
                                                      "cancelButton", "helpButton"}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SaveConflictDialog, OkWithoutAChoiceClosesWithNoRequest) {
  for (const ConflictTabOrder order : {ConflictTabOrder::ButtonsFirst, ConflictTabOrder::ChoicesFirst}) {
    SaveConflictDialog dialog(WordsOf(order), NotStored, QStringLiteral("Benzene"));
    dialog.show();
    Child<QPushButton>(dialog, "okButton")->click();
    EXPECT_FALSE(dialog.isVisible());
    // Rejected is also the result of a dialog that is still open, so the visibility check above is
    // what proves that OK closed it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.Choice().has_value());
  }
}

TEST(SaveConflictDialog, ASearchThatFailsIsReportedInTheRecordsWordsAndTheDialogStays) {
  ScriptedMessages messages;
  SaveConflictDialog dialog(
      WordsOf(ConflictTabOrder::ButtonsFirst),
      [](const QString&) { return SearchResult::Failed(QStringLiteral("disk I/O error")); },
      QStringLiteral("Benzene"));
  dialog.show();
  // A choice has to be made first: without one OK closes the dialog, as the test above shows, and
  // the name is not searched for.
  Child<QRadioButton>(dialog, "renameOption")->click();
  auto* box = Child<QLineEdit>(dialog, "newNameEdit");
  box->setText(QStringLiteral("Toluene"));
  Child<QPushButton>(dialog, "okButton")->click();

  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.Choice().has_value());
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Test Database"));
  // The message is the record's own sentence with the name filled in, then the database's reason,
  // then the outcome. Checking start, middle and end leaves open how the parts are joined.
  EXPECT_TRUE(messages.Last().Text.startsWith(QStringLiteral("\"Toluene\" could not be searched.")));
  EXPECT_TRUE(messages.Last().Text.contains(QStringLiteral("disk I/O error")));
  EXPECT_TRUE(messages.Last().Text.endsWith(QStringLiteral("Nothing was written.")));
  // A failed search says nothing against the name, so the box is not marked as faulty. It keeps
  // its text and has the focus, ready for another OK.
  EXPECT_FALSE(EntryOf(box).IsFault());
  EXPECT_EQ(FocusOf(dialog), box);
  EXPECT_EQ(box->text(), QStringLiteral("Toluene"));
}

}  // namespace
}  // namespace kestrin
