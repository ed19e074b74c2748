/*
 * Supplies what the common draft store needs to know about environments: the table, its columns,
 * the values a write binds, and the words of the save-conflict dialog. The functions are static
 * and hold no state. Those about the table pass the call on to the environments namespace, so the
 * layout of a record is decided there and not here.
 */
#include "environment/EnvironmentStore.h"

#include "common/DatabaseFaults.h"
#include "common/Messages.h"
#include "common/SaveConflictDialog.h"
#include "environment/EnvironmentChecks.h"
#include "environment/EnvironmentRecord.h"
#include "platform/Controls.h"

namespace kestrin {

QString EnvironmentRecords::Table() { return environments::EnvironmentTable(); }

QString EnvironmentRecords::NameColumn() { return environments::EnvironmentColumn(EnvironmentField::Name); }

QList<TableColumn> EnvironmentRecords::Columns() { return environments::Columns(); }

QString EnvironmentRecords::NameStored() { return messages::MsgEnvStoredMeanwhile; }

QList<FieldValue> EnvironmentRecords::BoundValues(const EnvironmentDraft& shown) {
  // The namespace must be written out: a plain BoundValues would find this member first and call
  // itself without end. The same goes for Columns above.
  return environments::BoundValues(shown);
}

SaveConflictWords EnvironmentRecords::ConflictWords() {
  // Designated initializers must follow the order in which SaveConflictWords declares its members,
  // so a new entry cannot be put just anywhere. The %1 in the search message is the place for the
  // new name.
  return {
      .DialogName = QStringLiteral("EnvironmentSaveConflictDialog"),
      .Title = QStringLiteral("Environment Database Message"),
      .Explanation = QStringLiteral("The Environment you have selected to save is in the\n"
                                    "Environment Database, however one or more of the \n"
                                    "Environment properties differ from those in the Database."),
      .RenameCaption = QStringLiteral("RENAME this environment and add to the database."),
      .ChangedNameLabelName = QStringLiteral("changedNameLabel"),
      .PromptLabelName = QStringLiteral("newNamePromptLabel"),
      .Prompt = {.Left = 720,
                 .Top = 1815,
                 .Width = 915,
                 .Height = kLabelHeight,
                 .Alignment = Qt::AlignRight | Qt::AlignVCenter},
      // Wider than the chemical's: the RENAME caption is longer.
      .OptionWidth = 4455,
      .TabOrder = ConflictTabOrder::ChoicesFirst,
      .Refusals = EnvironmentNameRefusals(),
      .DatabaseTitle = kEnvironmentDatabaseTitle,
      .Unsearchable = QStringLiteral("The environment could not be renamed to \"%1\": the "
                                     "Environment Database could not be searched. Nothing "
                                     "has been written."),
      .UnsearchableOutcome = QString(),
      .HelpTopic = QStringLiteral("DBMESSENV"),
  };
}

}  // namespace kestrin
