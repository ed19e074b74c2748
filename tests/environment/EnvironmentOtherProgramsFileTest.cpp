// The environment editor on a file that another program has shaped: a
// column that hides the row ids' name, a name with a line break, a stored
// record changed after the pick, a table of another program's. Each request
// reaches the one record the user chose, or says why it writes nothing.

#include <QCryptographicHash>
#include <QFile>
#include <QPushButton>

#include <string>

#include "EnvironmentFixture.h"
#include "common/Messages.h"
#include "common/RecordEditorFlow.h"
#include "common/SaveConflictDialog.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "support/FileHash.h"
#include "support/ForeignTables.h"

namespace kestrin::testing {
namespace {

// The tests here share one pattern: AllRows or RowsBut is read before the editor acts and compared
// afterwards, so a write to a record other than the chosen one shows as a difference.
class OtherProgramsFileTest : public EnvironmentTest {
 protected:
  // Has to be called before the click that opens the confirmation, because the handler queued here
  // is what presses its OK button while the dialog is up.
  void Confirm() {
    dialogs_.QueueAs<EnvironmentConfirmDialog>(
        [](EnvironmentConfirmDialog& d) { Child<QPushButton>(d, "okButton")->click(); });
  }
  // Every record's fields in row order (the row ids read by a name no
  // column hides).
  QStringList AllRows(const QString& rowId) {
    QStringList columns;
    for (const EnvironmentFieldEntry& entry : kEnvironmentFields) columns << QLatin1String(entry.Column);
    return db_.Rows(
        QStringLiteral("SELECT %1, %2 FROM Environment ORDER BY %1").arg(rowId, columns.join(u',')));
  }
  // Drops the rows whose second text is the name. That relies on the name's column standing first
  // in kEnvironmentFields, directly after the row id, and on the name holding no '|'. The row ids
  // stay in the texts, so a record deleted and inserted again under a new id would also count as
  // changed.
  QStringList RowsBut(const QString& name, const QString& rowId) {
    QStringList rows = AllRows(rowId);
    rows.removeIf([&](const QString& row) { return row.section(u'|', 1, 1) == name; });
    return rows;
  }
  // Searches the stored name in the edit role, since the displayed text of a name with a line
  // break differs from it. Gives -1 when no entry matches exactly, letter case included.
  int EntryOf(const QString& name) const {
    return NameCombo()->findData(name, Qt::EditRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  }
};

// SQLite knows a row's id as rowid, oid and _rowid_, and a real column of such a name takes that
// name over. Column is the name taken; TestsRowId has to be another of the three, so that the test
// itself still reads true ids.
struct HidingColumn {
  const char* Name;
  const char* Column;
  const char* TestsRowId;
  bool WhileOpen;
};

void PrintTo(const HidingColumn& column, std::ostream* os) { *os << column.Name; }

class HidingColumnTest : public OtherProgramsFileTest, public ::testing::WithParamInterface<HidingColumn> {};

TEST_P(HidingColumnTest, PickChangeAndDeleteEachReachTheOneRecordChosen) {
  const HidingColumn& hiding = GetParam();
  const QString rowId = QLatin1String(hiding.TestsRowId);
  CopyRecord("Default 1", "Lakeside", 26, "0.0500");
  CopyRecord("Default 1", "Marsh", 26, "0.0600");
  // The default gives each existing row the same '1' under the hidden name. A statement that chose
  // its record by that name would therefore match all the rows or none, instead of the one picked.
  const QStringList declare = {QStringLiteral("ALTER TABLE Environment ADD COLUMN %1 TEXT DEFAULT '1'")
                                   .arg(QLatin1String(hiding.Column))};
  if (!hiding.WhileOpen) ByAnotherProgram(declare);
  OpenEditor();
  // Added only now, the column was not there when the editor opened, so whatever the editor
  // learned about the table at opening no longer holds.
  if (hiding.WhileOpen) ByAnotherProgram(declare);

  ASSERT_NO_FATAL_FAILURE(Pick("Marsh"));
  EXPECT_EQ(Name(), QStringLiteral("Marsh"));
  EXPECT_EQ(Text("lipidEdit"), QStringLiteral("0.0600"));

  // Read after the column was added and before Save, so that the change to Marsh is the only
  // difference allowed between the two readings.
  QStringList others = RowsBut(QStringLiteral("Marsh"), rowId);
  SetText("lipidEdit", "0.07");
  ChooseChange();
  Confirm();
  Button("saveButton")->click();
  EXPECT_EQ(messages_.Count(), 0) << messages_.Last().Text.toStdString();
  EXPECT_EQ(RowsBut(QStringLiteral("Marsh"), rowId), others);
  // Place 26 is the lipid column, counted with the name at 0; the typed 0.07 is stored as 0.0700.
  EXPECT_EQ(Stored("Marsh")[26], QStringLiteral("0.0700"));

  ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
  // Read again because Marsh has changed since the first reading. After the deletion the whole
  // table has to equal these rows: Lakeside gone, Marsh still at 0.0700 and all row ids kept.
  others = RowsBut(QStringLiteral("Lakeside"), rowId);
  Confirm();
  Button("deleteButton")->click();
  EXPECT_EQ(messages_.Count(), 0) << messages_.Last().Text.toStdString();
  EXPECT_EQ(AllRows(rowId), others);
  EXPECT_EQ(dialogs_.LeftOpen(), 0);
}

// Each of the three names is hidden once while the editor is open, and rowid also before it opens.
// The last argument names the tests; GoogleTest wants letters and digits there, hence
// "Underscored" for _rowid_.
INSTANTIATE_TEST_SUITE_P(AnotherProgram, HidingColumnTest,
                         ::testing::Values(HidingColumn{"RowidBeforeOpening", "rowid", "oid", false},
                                           HidingColumn{"RowidWhileOpen", "rowid", "oid", true},
                                           HidingColumn{"UnderscoredWhileOpen", "_rowid_", "rowid", true},
                                           HidingColumn{"OidWhileOpen", "oid", "rowid", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A name with a line break is one entry, is picked, and Save of it as
// picked says it is stored: no addition of a near-twin is offered.
TEST_F(OtherProgramsFileTest, ANameWithALineBreakIsOneEntryIsPickedAndIsAlreadyStored) {
  CopyRecord("Default 1", "Lakeside", 26, "0.0500");
  const QString name = QStringLiteral("Lakeside\nline two");
  // char(10) is the line feed that "\n" gives in the name above, so the stored name and the one
  // searched for are equal.
  ByAnotherProgram(
      {QStringLiteral("UPDATE Environment SET EnvName = 'Lakeside' || char(10) || 'line two' "
                      "WHERE EnvName = 'Lakeside'")});
  OpenEditor();
  const int index = EntryOf(name);
  ASSERT_GE(index, 0);
  // The list shows the name on one line, while the edit role keeps the line break by which the
  // record is found.
  EXPECT_FALSE(NameCombo()->itemData(index, Qt::DisplayRole).toString().contains(u'\n'));
  PickAt(index);
  EXPECT_EQ(messages_.Count(), 0) << messages_.Last().Text.toStdString();
  EXPECT_EQ(Text("lipidEdit"), QStringLiteral("0.0500"));

  const QStringList before = AllRows(QStringLiteral("rowid"));
  Button("saveButton")->click();
  // The refusal comes without a confirmation: no dialog has been shown up to here.
  EXPECT_EQ(dialogs_.Shown().size(), 0u);
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleCannotSaveEnv);
  EXPECT_EQ(messages_.Last().Text, messages::MsgEnvExists);
  EXPECT_EQ(AllRows(QStringLiteral("rowid")), before);

  SetText("lipidEdit", "0.07");
  ChooseChange();
  Confirm();
  // The message about the stored name is still counted, so it has to go before the next Save can
  // be expected to give none.
  messages_.Clear();
  Button("saveButton")->click();
  EXPECT_EQ(messages_.Count(), 0) << messages_.Last().Text.toStdString();
  EXPECT_EQ(Stored(name)[26], QStringLiteral("0.0700"));
  // An equal number of rows shows that the change went into the existing record and added no
  // second one.
  EXPECT_EQ(AllRows(QStringLiteral("rowid")).size(), before.size());
}

// Delete goes by what the user did: nothing typed, and another program has
// changed the stored record since the pick.
TEST_F(OtherProgramsFileTest, DeleteOfARecordAnotherProgramChangedSincePickWritesNothingAndSaysSo) {
  CopyRecord("Default 1", "Lakeside", 26, "0.0500");
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
  ByAnotherProgram({QStringLiteral("UPDATE Environment SET Lipid = '0.0900' WHERE EnvName = 'Lakeside'")});
  // Read after the other program's update, so the table already holds 0.0900 and a later
  // difference could come only from the editor.
  const QStringList before = AllRows(QStringLiteral("rowid"));
  const QStringList boxes = BoxTexts();
  messages_.Clear();
  Button("deleteButton")->click();
  // The changed record is noticed before the user is asked: no confirmation appears, only the
  // message.
  EXPECT_EQ(dialogs_.Shown().size(), 0u);
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(
      messages_.Last().Text,
      QStringLiteral("The environment \"Lakeside\" could not be deleted; nothing has been deleted.\r\n") +
          kRecordChangedSincePick);
  EXPECT_EQ(AllRows(QStringLiteral("rowid")), before);
  EXPECT_EQ(BoxTexts(), boxes);
  // The box keeps the 0.0500 of the pick; the refusal does not load the other program's 0.0900
  // into the editor.
  EXPECT_EQ(Text("lipidEdit"), QStringLiteral("0.0500"));
}

using test::Sha256;

using test::ForeignTable;

class ForeignTableTest : public OtherProgramsFileTest, public ::testing::WithParamInterface<ForeignTable> {};

TEST_P(ForeignTableTest, OpeningTheEditorSaysSoAndLeavesTheFileByteForByte) {
  ByAnotherProgram(GetParam().Statements);
  // Taken once the foreign table is in place, so the hash covers the file exactly as the editor
  // finds it.
  const QByteArray before = Sha256(dbFile_);
  OpenEditor();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_TRUE(messages_.Last().Text.startsWith(
      QStringLiteral("The database file \"%1\" is not a database of this program: ").arg(dbFile_)))
      << messages_.Last().Text.toStdString();
  EXPECT_EQ(NameCombo()->count(), 0);
  // Closed before the second hash, so that a write made on closing would be noticed as well as one
  // made on opening.
  editor_->reject();
  EXPECT_EQ(Sha256(dbFile_), before);
}

INSTANTIATE_TEST_SUITE_P(AnotherProgram, ForeignTableTest,
                         ::testing::ValuesIn(test::ForeignTablesInPlaceOf(QStringLiteral("Environment"),
                                                                          QStringLiteral("EnvName"),
                                                                          QStringLiteral("Lakeside"))),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kestrin::testing
