/*
 * Tells the common DraftStore template what it needs to know of the chemicals table: its name and
 * columns, the values a write binds, and the words of its messages and conflict dialog.
 * ChemicalStore is that template with ChemicalRecords as its argument, whose functions are all
 * static and keep no state. Columns and bound values come from the chemicals namespace, so a
 * change to the field table reaches the store without a change here.
 */
#include "chemical/ChemicalStore.h"

#include "chemical/ChemicalRecord.h"
#include "common/DatabaseFaults.h"
#include "common/Messages.h"
#include "common/SaveConflictDialog.h"

namespace kestrin {

QString ChemicalRecords::Table() { return chemicals::kTableName; }

QString ChemicalRecords::NameColumn() { return chemicals::kNameField; }

QList<TableColumn> ChemicalRecords::Columns() { return chemicals::Columns(); }

QString ChemicalRecords::NameStored() { return messages::MsgChemStoredMeanwhile; }

QList<FieldValue> ChemicalRecords::BoundValues(const ChemicalDraft& draft) {
  return chemicals::BoundValues(draft);
}

SaveConflictWords ChemicalRecords::ConflictWords() {
  // Designated initializers must follow the order in which the struct declares its members, in the
  // nested braces too. The %1 in Unsearchable is the place of the new name and must stay in the
  // text.
  return {
      .DialogName = QStringLiteral("ChemicalSaveConflictDialog"),
      .Title = QStringLiteral("Chemical Database Message"),
      .Explanation = QStringLiteral("The Chemical you have selected to save is in the\n\r"
                                    "Chemical Database, however one or more of the \n\r"
                                    "Chemical properties differ from those in the Database."),
      .RenameCaption = QStringLiteral("RENAME this chemical and add to the database."),
      .ChangedNameLabelName = QStringLiteral("changedChemicalLabel"),
      .PromptLabelName = QStringLiteral("newNameLabel"),
      .Prompt = {.Left = 840, .Top = 1830, .Width = 990, .Height = 210},
      .OptionWidth = 4095,
      .TabOrder = ConflictTabOrder::ButtonsFirst,
      .Refusals = {.Empty = {QStringLiteral("New Name Missing"),
                             QStringLiteral("Please enter a new name for the chemical.")},
                   .Stored = {QStringLiteral("Name Already Stored"),
                              QStringLiteral(
                                  "A chemical of this name is already in the Chemical Database.\r\n"
                                  "Please enter another name.")}},
      .DatabaseTitle = kChemicalDatabaseTitle,
      .Unsearchable =
          QStringLiteral("The new name \"%1\" could not be checked against the Chemical Database."),
      .UnsearchableOutcome = kNothingWritten,
      .HelpTopic = QStringLiteral("DBMESSCHEM"),
  };
}

}  // namespace kestrin
