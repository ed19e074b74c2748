// The chemical editor on a file that another program has shaped: a column
// that hides the row ids' name, names with line breaks or a million
// letters, a stored record changed after the pick, a table of another
// program's. Each request reaches the one record the user chose, or says
// why it writes nothing.

#include <QCryptographicHash>
#include <QFile>

#include <string>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "common/Messages.h"
#include "common/RecordEditorFlow.h"
#include "support/FileHash.h"
#include "support/ForeignTables.h"

namespace kestrin::chemtest {
namespace {

// Every record in row order, each row's columns joined (the row ids read by
// a name no column hides).
QStringList AllRows(testing::TempDatabase& db, const QString& rowId) {
  return db.Rows(QStringLiteral("SELECT %1, * FROM Chemicals ORDER BY %1").arg(rowId));
}

class OtherProgramsFileTest : public ChemicalTest {
 public:
  void Confirm() {
    modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) { Button(d, "okButton")->click(); });
  }
  void ChooseNewName(const QString& name) {
    modals.QueueAs<SaveConflictDialog>([name](SaveConflictDialog& d) {
      Option(d, "renameOption")->setChecked(true);
      Edit(d, "newNameEdit")->setText(name);
      Button(d, "okButton")->click();
    });
  }
  // The rows as they are, but for the one named name.
  QStringList RowsBut(const QString& name, const QString& rowId) {
    QStringList rows = AllRows(db, rowId);
    rows.removeIf([&](const QString& row) { return row.section(u'|', 1, 1) == name; });
    return rows;
  }
};

// A column of another program's named as a row id, declared before the
// editor opens or while it is open; every record holds 1 in it.
struct HidingColumn {
  const char* Name;
  const char* Column;
  const char* TestsRowId;
  bool WhileOpen;
};

void PrintTo(const HidingColumn& column, std::ostream* os) { *os << column.Name; }

class HidingColumnTest : public OtherProgramsFileTest, public ::testing::WithParamInterface<HidingColumn> {};

TEST_P(HidingColumnTest, PickChangeRenameAndDeleteEachReachTheOneRecordChosen) {
  const HidingColumn& hiding = GetParam();
  const QString rowId = QLatin1String(hiding.TestsRowId);
  const QStringList declare = {QStringLiteral("ALTER TABLE Chemicals ADD COLUMN %1 INTEGER DEFAULT 1")
                                   .arg(QLatin1String(hiding.Column))};
  if (!hiding.WhileOpen) ByAnotherProgram(declare);
  OpenEditor();
  if (hiding.WhileOpen) ByAnotherProgram(declare);

  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Toluene")));
  EXPECT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Toluene"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("92.14"));

  // Change: only Toluene's row takes the new half-life.
  QStringList others = RowsBut(QStringLiteral("Toluene"), rowId);
  Type(HalfLifeEdit(*editor, 1), QStringLiteral("171"));
  ChooseChange();
  Confirm();
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(messages.Count(), 0) << messages.Last().Text.toStdString();
  EXPECT_EQ(RowsBut(QStringLiteral("Toluene"), rowId), others);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT HLAir_h FROM Chemicals WHERE ChemName = 'Toluene'")),
            QStringList{"171"});

  // Rename: one record more, under the new name.
  const qsizetype before = AllRows(db, rowId).size();
  Type(HalfLifeEdit(*editor, 1), QStringLiteral("172"));
  ChooseNewName(QStringLiteral("Toluene copy"));
  Confirm();
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(messages.Count(), 0) << messages.Last().Text.toStdString();
  EXPECT_EQ(AllRows(db, rowId).size(), before + 1);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT HLAir_h FROM Chemicals WHERE ChemName LIKE 'Toluene%' ORDER BY "
                                   "ChemName")),
            (QStringList{"171", "172"}));

  // Delete: Benzene alone leaves the table.
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Benzene")));
  EXPECT_EQ(HalfLifeEdit(*editor, 1)->text(), QStringLiteral("170"));
  others = RowsBut(QStringLiteral("Benzene"), rowId);
  Confirm();
  Button(*editor, "deleteButton")->click();
  EXPECT_EQ(messages.Count(), 0) << messages.Last().Text.toStdString();
  EXPECT_EQ(AllRows(db, rowId), others);
  EXPECT_EQ(modals.LeftOpen(), 0);
}

INSTANTIATE_TEST_SUITE_P(AnotherProgram, HidingColumnTest,
                         ::testing::Values(HidingColumn{"RowidBeforeOpening", "rowid", "oid", false},
                                           HidingColumn{"RowidWhileOpen", "rowid", "oid", true},
                                           HidingColumn{"UnderscoredWhileOpen", "_rowid_", "rowid", true},
                                           HidingColumn{"OidBeforeOpening", "oid", "rowid", false},
                                           HidingColumn{"OidWhileOpen", "oid", "rowid", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A name another program stored, which the one-line name box cannot hold
// as it is.
struct StrangeName {
  const char* Name;
  QString Stored;
};

void PrintTo(const StrangeName& name, std::ostream* os) { *os << name.Name; }

class StrangeNameTest : public OtherProgramsFileTest, public ::testing::WithParamInterface<StrangeName> {};

TEST_P(StrangeNameTest, IsOneEntryIsPickedIsAlreadyStoredAndIsChangedInItsRow) {
  const QString& name = GetParam().Stored;
  InsertCopy(QStringLiteral("Toluene"), name, {{ChemicalField::MolarMass, 1.5}});
  OpenEditor();
  const int index =
      NameCombo(*editor)->findData(name, Qt::EditRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ASSERT_GE(index, 0);
  const QString listed = NameCombo(*editor)->itemData(index, Qt::DisplayRole).toString();
  EXPECT_FALSE(listed.contains(u'\n') || listed.contains(u'\r') || listed.contains(u'\t'));
  EXPECT_LE(listed.size(), 201);

  PickAt(index);
  EXPECT_EQ(messages.Count(), 0) << messages.Last().Text.toStdString();
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("1.5"));
  EXPECT_EQ(NameCombo(*editor)->currentIndex(), index);

  const QStringList before = AllRows(db, QStringLiteral("rowid"));
  Button(*editor, "saveButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, messages::TitleCannotSaveChem);
  EXPECT_EQ(messages.Last().Text, messages::MsgChemExists);
  EXPECT_EQ(AllRows(db, QStringLiteral("rowid")), before);

  Type(HalfLifeEdit(*editor, 1), QStringLiteral("171"));
  ChooseChange();
  Confirm();
  messages.Clear();
  Button(*editor, "saveButton")->click();
  EXPECT_EQ(messages.Count(), 0) << messages.Last().Text.toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT HLAir_h, MW FROM Chemicals WHERE ChemName = ?"), {name}),
            QStringList{"171|1.5"});
  EXPECT_EQ(AllRows(db, QStringLiteral("rowid")).size(), before.size());
}

INSTANTIATE_TEST_SUITE_P(AnotherProgram, StrangeNameTest,
                         ::testing::Values(StrangeName{"LineBreak", QStringLiteral("Benzene\nline two")},
                                           StrangeName{"CarriageReturn", QStringLiteral("Benzene\rline two")},
                                           StrangeName{"TabAndBell", QStringLiteral("Benzene\tand\athat")},
                                           StrangeName{"AMillionLetters",
                                                       QStringLiteral("Benzene ") + QString(1 << 20, u'x')}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Delete goes by what the user did: nothing typed, and another program has
// changed the stored record since the pick. That is no edit of the user's
// to take back, nor the record the user chose to delete: nothing is
// written, the message says so, and the list is read again at the next
// opening. A message of a name of any length stays a few lines long.
class ChangedSincePickTest : public OtherProgramsFileTest,
                             public ::testing::WithParamInterface<StrangeName> {};

TEST_P(ChangedSincePickTest, DeleteWritesNothingAndSaysAnotherProgramChangedTheRecord) {
  const QString& name = GetParam().Stored;
  InsertCopy(QStringLiteral("Toluene"), name);
  OpenEditor();
  const int index =
      NameCombo(*editor)->findData(name, Qt::EditRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ASSERT_GE(index, 0);
  PickAt(index);
  ByAnotherProgram({QStringLiteral("UPDATE Chemicals SET LogKow = 3.5 WHERE ChemName = '%1'").arg(name)});
  const QStringList before = AllRows(db, QStringLiteral("rowid"));
  const QStringList shown = EditorTexts();
  messages.Clear();
  Button(*editor, "deleteButton")->click();
  EXPECT_EQ(modals.Shown().size(), 0u);
  ASSERT_EQ(messages.Count(), 1);
  const QString text = messages.Last().Text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("The chemical \""))) << text.left(200).toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("\" could not be deleted.\r\n\r\n") + kRecordChangedSincePick +
                            QStringLiteral("\r\n\r\n") + kNothingWritten))
      << text.left(400).toStdString();
  EXPECT_LT(text.size(), 1000);
  EXPECT_EQ(AllRows(db, QStringLiteral("rowid")), before);
  EXPECT_EQ(EditorTexts(), shown);
  EXPECT_FALSE(Title(*editor)->IsGrey());

  // The next opening reads the list again, and a pick shows the other
  // program's value.
  editor->hide();
  ReopenEditor();
  PickAt(NameCombo(*editor)->findData(name, Qt::EditRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
  EXPECT_EQ(TypeEdit(*editor, 1, 2)->text(), QStringLiteral("3.5"));
}

INSTANTIATE_TEST_SUITE_P(AnotherProgram, ChangedSincePickTest,
                         ::testing::Values(StrangeName{"ChemE", QStringLiteral("Chem E")},
                                           StrangeName{"AMillionLetters", QString(1 << 20, u'y')}),
                         [](const auto& info) { return std::string(info.param.Name); });

using test::Sha256;

// A "Chemicals" of another program's: the editor says the file is not a
// database of this program, adds no column, and leaves the file as it was.
using test::ForeignTable;

class ForeignTableTest : public OtherProgramsFileTest, public ::testing::WithParamInterface<ForeignTable> {};

TEST_P(ForeignTableTest, OpeningTheEditorSaysSoAndLeavesTheFileByteForByte) {
  ByAnotherProgram(GetParam().Statements);
  const QByteArray before = Sha256(db.Path());
  OpenEditor();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Last().Text.startsWith(
      QStringLiteral("The database file \"%1\" is not a database of this program: ").arg(db.Path())))
      << messages.Last().Text.toStdString();
  EXPECT_EQ(NameCombo(*editor)->count(), 0);
  editor->reject();
  EXPECT_EQ(Sha256(db.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(AnotherProgram, ForeignTableTest,
                         ::testing::ValuesIn(test::ForeignTablesInPlaceOf(QStringLiteral("Chemicals"),
                                                                          QStringLiteral("ChemName"),
                                                                          QStringLiteral("Benzene"))),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kestrin::chemtest
