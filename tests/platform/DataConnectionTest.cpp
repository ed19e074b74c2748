// The data connection over a temporary copy of the shipped database: walking,
// reading by position and by name, the three writes, and the failures that must
// be reported instead of claimed.

#include "platform/DataConnection.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "platform/DataConnectionTempDb.h"

namespace kestrin {
namespace {

using testing::TempDatabase;

class DataConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    connection.Bind(db.Path(), QStringLiteral("Chemicals"));
    ASSERT_TRUE(connection.Requery()) << connection.Error().toStdString();
  }

  QStringList WalkNames() {
    QStringList names;
    for (connection.MoveFirst(); !connection.Eof(); connection.MoveNext())
      names << connection.Field(0)->toString();
    return names;
  }

  TempDatabase db;
  DataConnection connection{DataConnection::UniqueName(QStringLiteral("test"))};
};

TEST_F(DataConnectionTest, WalksTheTableInRowOrderAndReadsFieldsByPositionAndName) {
  EXPECT_EQ(WalkNames(), db.ChemicalNames());
  EXPECT_EQ(connection.RecordCount(), 10);
  EXPECT_EQ(connection.FieldNames().size(), 27);

  connection.MoveFirst();
  EXPECT_EQ(connection.Field(0)->toString(), QStringLiteral("Benzene"));
  EXPECT_EQ(connection.Field(QStringLiteral("mw"))->toDouble(), 78.11);
  EXPECT_EQ(connection.Field(QStringLiteral("TYPE"))->toInt(), 1);
  EXPECT_EQ(connection.Field(QStringLiteral("KWat_air"))->isNull(), true);  // not a type-1 field
  EXPECT_EQ(connection.Field(QStringLiteral("HLFish_h"))->toDouble(), 1E+11);
  EXPECT_FALSE(connection.Field(QStringLiteral("NoSuchField")).has_value());
  EXPECT_FALSE(connection.Field(27).has_value());

  connection.MoveNext();
  EXPECT_EQ(connection.Field(0)->toString(), QStringLiteral("Toluene"));
  while (!connection.Eof()) connection.MoveNext();
  EXPECT_FALSE(connection.Field(0).has_value());
  connection.MoveNext();  // stays past the end
  EXPECT_TRUE(connection.Eof());
}

TEST_F(DataConnectionTest, AddEditAndDeleteReachTheFileWithBoundValues) {
  const QString awkward = QStringLiteral("O'Brien, \"x\"); DROP TABLE Chemicals; --");
  ASSERT_TRUE(connection.AddNew({{QStringLiteral("chemname"), awkward},
                                 {QStringLiteral("Type"), 2},
                                 {QStringLiteral("MW"), 1.5}}))
      << connection.Error().toStdString();
  EXPECT_EQ(connection.RecordCount(), 11);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, Type, MW, Kaw FROM Chemicals WHERE rowid = 11")),
            QStringList{awkward + QStringLiteral("|2|1.5|NULL")});

  // The new record joined the end of the walk.
  connection.MoveFirst();
  for (int i = 0; i < 10; ++i) connection.MoveNext();
  ASSERT_EQ(connection.Field(0)->toString(), awkward);
  ASSERT_TRUE(connection.EditCurrent({{QStringLiteral("MW"), 2.25}, {QStringLiteral("Kaw"), QVariant()}}));
  EXPECT_EQ(connection.Field(QStringLiteral("MW"))->toDouble(), 2.25);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = 11")), QStringList{"2.25"});

  connection.MoveFirst();
  connection.MoveNext();  // Toluene
  ASSERT_TRUE(connection.DeleteCurrent());
  EXPECT_EQ(connection.Field(0)->toString(), QStringLiteral("Trichloroethylene"));
  QStringList expected = {"Benzene", "Trichloroethylene", "Naphthalene", "Pyrene", "Hexachlorobenzene",
                          "p,p'-DDT", "Lead", "Cadmium", "Octamethylcyclotetrasiloxane (D4)", awkward};
  EXPECT_EQ(db.ChemicalNames(), expected);
  EXPECT_EQ(WalkNames(), expected);
}

TEST_F(DataConnectionTest, AWriteTheTableRefusesIsReportedAndChangesNothing) {
  for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
    db.Exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON Chemicals "
                           "BEGIN SELECT RAISE(ABORT, 'table is read-only'); END")
                .arg(QLatin1String(event)));
  }
  const QStringList before = db.Rows(QStringLiteral("SELECT * FROM Chemicals"));

  EXPECT_FALSE(connection.AddNew({{QStringLiteral("ChemName"), QStringLiteral("New")}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("table is read-only")))
      << connection.Error().toStdString();
  EXPECT_EQ(connection.RecordCount(), 10);

  connection.MoveFirst();
  EXPECT_FALSE(connection.EditCurrent({{QStringLiteral("MW"), 1.0}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("table is read-only")));
  EXPECT_EQ(connection.Field(QStringLiteral("MW"))->toDouble(), 78.11);

  EXPECT_FALSE(connection.DeleteCurrent());
  EXPECT_EQ(connection.Field(0)->toString(), QStringLiteral("Benzene"));

  EXPECT_EQ(db.Rows(QStringLiteral("SELECT * FROM Chemicals")), before);
}

TEST_F(DataConnectionTest, ALockedDatabaseIsReportedAfterAShortWait) {
  db.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(connection.AddNew({{QStringLiteral("ChemName"), QStringLiteral("New")}}));
  EXPECT_LT(timer.elapsed(), 5000);
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("locked"))) << connection.Error().toStdString();
  db.Exec(QStringLiteral("ROLLBACK"));

  EXPECT_TRUE(connection.AddNew({{QStringLiteral("ChemName"), QStringLiteral("New")}}))
      << connection.Error().toStdString();
  EXPECT_EQ(db.ChemicalNames().size(), 11);
}

TEST_F(DataConnectionTest, AFieldTheTableLacksRefusesTheWholeWrite) {
  EXPECT_FALSE(connection.AddNew({{QStringLiteral("ChemName"), QStringLiteral("New")},
                                  {QStringLiteral("Colour"), QStringLiteral("red")}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("Colour")));
  EXPECT_EQ(db.ChemicalNames().size(), 10);
}

TEST_F(DataConnectionTest, ARecordRemovedBehindTheRecordsetIsNotClaimedAsChanged) {
  db.Exec(QStringLiteral("DELETE FROM Chemicals WHERE ChemName = 'Benzene'"));
  connection.MoveFirst();  // still Benzene in the recordset read before
  EXPECT_FALSE(connection.EditCurrent({{QStringLiteral("MW"), 1.0}}));
  EXPECT_FALSE(connection.DeleteCurrent());
  EXPECT_FALSE(connection.Error().isEmpty());
}

TEST(DataConnectionFiles, AMissingFileIsReportedAndNeverCreated) {
  TempDatabase db;
  const QString missing = db.Folder() + QStringLiteral("/Missing.db");
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("test")));
  connection.Bind(missing, QStringLiteral("Chemicals"));
  EXPECT_FALSE(connection.Requery());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("was not found")));
  EXPECT_TRUE(connection.Eof());
  EXPECT_EQ(connection.RecordCount(), 0);
  EXPECT_FALSE(connection.AddNew({{QStringLiteral("ChemName"), QStringLiteral("New")}}));
  EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(DataConnectionFiles, AFileThatIsNoDatabaseOrLacksTheTableGivesAnEmptyRecordset) {
  TempDatabase db;
  const QString junk = db.Folder() + QStringLiteral("/Junk.db");
  {
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
  }
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("test")));
  connection.Bind(junk, QStringLiteral("Chemicals"));
  EXPECT_FALSE(connection.Requery());
  EXPECT_FALSE(connection.Error().isEmpty());
  EXPECT_EQ(connection.RecordCount(), 0);
  EXPECT_EQ(QFileInfo(junk).size(), 4096);

  connection.Bind(db.Path(), QStringLiteral("NoSuchTable"));
  EXPECT_FALSE(connection.Requery());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("NoSuchTable")));
  connection.Bind(db.Path(), QStringLiteral("Chemicals; DROP TABLE Chemicals"));
  EXPECT_FALSE(connection.Requery());
  EXPECT_EQ(db.ChemicalNames().size(), 10);
}

TEST(DataConnectionFiles, AFileRemovedWhileOpenTakesNoMoreWrites) {
  TempDatabase db;
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("test")));
  connection.Bind(db.Path(), QStringLiteral("Chemicals"));
  ASSERT_TRUE(connection.Requery());
  ASSERT_TRUE(QFile::rename(db.Path(), db.Path() + QStringLiteral(".moved")));
  EXPECT_FALSE(connection.AddNew({{QStringLiteral("ChemName"), QStringLiteral("New")}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("was not found")));
  EXPECT_FALSE(connection.Requery());
  EXPECT_FALSE(QFileInfo::exists(db.Path()));
}

TEST(DataConnectionFiles, TwoConnectionsToOneFileKeepTheirOwnTablesAndPositions) {
  TempDatabase db;
  DataConnection chemicals(DataConnection::UniqueName(QStringLiteral("chem")));
  DataConnection environments(DataConnection::UniqueName(QStringLiteral("env")));
  chemicals.Bind(db.Path(), QStringLiteral("Chemicals"));
  environments.Bind(db.Path(), QStringLiteral("Environment"));
  ASSERT_TRUE(chemicals.Requery());
  ASSERT_TRUE(environments.Requery());
  chemicals.MoveNext();
  EXPECT_EQ(environments.FieldNames().size(), 40);
  EXPECT_EQ(environments.Field(0)->toString(), QStringLiteral("Default 1"));
  EXPECT_EQ(environments.Field(QStringLiteral("area_air"))->toString(), QStringLiteral("1.00E+11"));
  EXPECT_EQ(chemicals.Field(0)->toString(), QStringLiteral("Toluene"));
}

// The requests by row: what the editors use to list, show and write records.
class RowRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override { connection.Bind(db.Path(), QStringLiteral("Chemicals")); }

  QStringList Names() {
    QStringList names;
    const auto stored = connection.ReadNames(QStringLiteral("ChemName"));
    EXPECT_TRUE(stored.has_value()) << connection.Error().toStdString();
    for (const StoredName& name : stored.value_or(QList<StoredName>{})) names << name.Name.value_or("<null>");
    return names;
  }
  RowId RowOf(const QString& name) {
    return db.Rows(QStringLiteral("SELECT rowid FROM Chemicals WHERE ChemName = ?"), {name}).value(0).toLongLong();
  }

  TempDatabase db;
  DataConnection connection{DataConnection::UniqueName(QStringLiteral("rows"))};
};

TEST_F(RowRequestsTest, NamesComeInTableOrderWithTheirRowsAndARecordIsReadByItsRow) {
  EXPECT_EQ(Names(), db.ChemicalNames());
  db.Exec(QStringLiteral("INSERT INTO Chemicals (ChemName, Type) VALUES (NULL, 1)"));
  EXPECT_EQ(Names().last(), QStringLiteral("<null>"));

  const auto record = connection.ReadRecord(RowOf(QStringLiteral("Toluene")));
  ASSERT_TRUE(record.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(record->FieldNames.size(), 27);
  EXPECT_EQ(record->Field(0)->toString(), QStringLiteral("Toluene"));
  EXPECT_EQ(record->Field(QStringLiteral("type"))->toInt(), 1);
  EXPECT_TRUE(record->Field(QStringLiteral("Kaw"))->isNull());
  EXPECT_FALSE(record->Field(QStringLiteral("NoSuchField")).has_value());
  EXPECT_FALSE(record->Field(27).has_value());

  EXPECT_FALSE(connection.ReadRecord(9999).has_value());
  EXPECT_EQ(connection.Error(), QStringLiteral("The record is no longer in the table."));
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName; DROP TABLE Chemicals")).has_value());
  EXPECT_EQ(db.ChemicalNames().size(), 11);
}

TEST_F(RowRequestsTest, LetterCaseTwinsAreEachReachedByTheirOwnRow) {
  db.Exec(QStringLiteral("INSERT INTO Chemicals (ChemName, Type, MW) VALUES ('toluene', 1, 1.0)"));
  const auto names = connection.ReadNames(QStringLiteral("ChemName"));
  ASSERT_TRUE(names.has_value());
  const RowId upper = RowOf(QStringLiteral("Toluene"));
  const RowId lower = RowOf(QStringLiteral("toluene"));
  EXPECT_EQ(FirstRowNamed(*names, QStringLiteral("TOLUENE"), Qt::CaseInsensitive), upper);
  EXPECT_EQ(FirstRowNamed(*names, QStringLiteral("toluene"), Qt::CaseSensitive), lower);
  EXPECT_FALSE(FirstRowNamed(*names, QStringLiteral("TOLUENE"), Qt::CaseSensitive).has_value());
  // Letter case folded beyond ASCII, as the program compares names.
  db.Exec(QStringLiteral("INSERT INTO Chemicals (ChemName) VALUES ('ÄTHER')"));
  EXPECT_TRUE(FirstRowNamed(*connection.ReadNames(QStringLiteral("ChemName")), QStringLiteral("äther"),
                            Qt::CaseInsensitive).has_value());

  const QStringList upperBefore = db.Rows(QStringLiteral("SELECT * FROM Chemicals WHERE rowid = ?"), {upper});
  ASSERT_TRUE(connection.Change(lower, {{QStringLiteral("MW"), 2.5}})) << connection.Error().toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = ?"), {lower}), QStringList{"2.5"});
  ASSERT_TRUE(connection.Remove(lower));
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT * FROM Chemicals WHERE rowid = ?"), {upper}), upperBefore);
  EXPECT_FALSE(connection.Remove(lower));
  EXPECT_EQ(connection.Error(), QStringLiteral("The record is no longer in the table."));
}

TEST_F(RowRequestsTest, AddReturnsTheNewRow) {
  const auto row = connection.Add({{QStringLiteral("ChemName"), QStringLiteral("O'Brien")}, {QStringLiteral("MW"), 1.5}});
  ASSERT_TRUE(row.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(*row, RowOf(QStringLiteral("O'Brien")));
  EXPECT_EQ(connection.ReadRecord(*row)->Field(QStringLiteral("MW"))->toDouble(), 1.5);
}

TEST_F(RowRequestsTest, ALockedTableRefusesEveryRequestWithTheDatabasesReason) {
  ASSERT_TRUE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  const QStringList before = db.Rows(QStringLiteral("SELECT rowid, * FROM Chemicals"));
  db.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
  const RowId benzene = 1;
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("database is locked"))) << connection.Error().toStdString();
  EXPECT_FALSE(connection.ReadRecord(benzene).has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("database is locked")));
  EXPECT_FALSE(connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}).has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("database is locked")));
  EXPECT_FALSE(connection.Change(benzene, {{QStringLiteral("MW"), 1.0}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("database is locked")));
  EXPECT_FALSE(connection.Remove(benzene));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("database is locked")));
  db.Exec(QStringLiteral("ROLLBACK"));
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT rowid, * FROM Chemicals")), before);
  EXPECT_TRUE(connection.ReadRecord(benzene).has_value()) << connection.Error().toStdString();
}

TEST_F(RowRequestsTest, AFileThatWasReadOnlyTakesTheNextWriteOnceItIsWritable) {
  if (!db.MakeReadOnly()) GTEST_SKIP() << "this file system cannot make the file read-only";
  ASSERT_TRUE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_FALSE(connection.Change(1, {{QStringLiteral("MW"), 1.0}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("readonly"))) << connection.Error().toStdString();

  db.MakeWritable();
  EXPECT_TRUE(connection.Change(1, {{QStringLiteral("MW"), 1.0}})) << connection.Error().toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = 1")), QStringList{"1"});
}

TEST_F(RowRequestsTest, AFileReplacedOnDiskIsReadAsItIsNow) {
  ASSERT_EQ(Names().first(), QStringLiteral("Benzene"));
  TempDatabase other;
  {
    QSqlDatabase side = other.Side();
    QSqlQuery(side).exec(QStringLiteral("UPDATE Chemicals SET ChemName = 'Replaced' WHERE rowid = 1"));
    side.close();
  }
  ASSERT_TRUE(QFile::remove(db.Path()));
  ASSERT_TRUE(QFile::copy(other.Path(), db.Path()));
  EXPECT_EQ(Names().first(), QStringLiteral("Replaced"));
  ASSERT_TRUE(connection.Change(1, {{QStringLiteral("MW"), 3.0}}));
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, MW FROM Chemicals WHERE rowid = 1")), QStringList{"Replaced|3"});
}

TEST(DataConnectionScript, SplitsAtSemicolonsOutsideQuotesAndComments) {
  const QStringList statements = SplitSqlScript(QStringLiteral(
      "-- a comment; with a semicolon\nCREATE TABLE t (a TEXT);\n"
      "INSERT INTO t VALUES ('x;y''z'); /* also; here */ INSERT INTO \"t\" VALUES ('w');;"));
  ASSERT_EQ(statements.size(), 3);
  EXPECT_EQ(statements[1], QStringLiteral("INSERT INTO t VALUES ('x;y''z')"));
  EXPECT_EQ(statements[2], QStringLiteral("INSERT INTO \"t\" VALUES ('w')"));
}

TEST(DataConnectionScript, NeverReplacesAnExistingFileAndLeavesNothingOnFailure) {
  TempDatabase db;
  QString error;
  EXPECT_FALSE(CreateDatabaseFromScript(QStringLiteral(KESTRIN_SOURCE_DIR "/DataFile/Zqdata.sql"), db.Path(), &error));
  EXPECT_EQ(db.ChemicalNames().size(), 10);

  const QString bad = db.Folder() + QStringLiteral("/bad.sql");
  {
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("CREATE TABLE t (a); INSERT INTO nowhere VALUES (1);");
  }
  const QString target = db.Folder() + QStringLiteral("/new.db");
  EXPECT_FALSE(CreateDatabaseFromScript(bad, target, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("nowhere")));
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".part")));
}

}  // namespace
}  // namespace kestrin
