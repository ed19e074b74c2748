// The data connection over a temporary copy of the shipped database: the names
// with their rows, read as a Qt query reads them, one record by its row, the
// three writes by row, and the failures that must be reported instead of
// claimed, with the file as it is after a lock, a read-only spell or a
// replacement.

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
  void SetUp() override { connection.Bind(db.Path(), QStringLiteral("Chemicals")); }

  QStringList Names() {
    QStringList names;
    const auto stored = connection.ReadNames(QStringLiteral("ChemName"));
    EXPECT_TRUE(stored.has_value()) << connection.Error().toStdString();
    for (const StoredName& name : stored.value_or(QList<StoredName>{})) names << name.Name.value_or("<null>");
    return names;
  }
  RowId RowOf(const QString& name) {
    return db.Rows(QStringLiteral("SELECT rowid FROM Chemicals WHERE ChemName = ?"), {name})
        .value(0)
        .toLongLong();
  }

  TempDatabase db;
  DataConnection connection{DataConnection::UniqueName(QStringLiteral("test"))};
};

TEST_F(DataConnectionTest, NamesComeInTableOrderWithTheirRowsAndARecordIsReadByItsRow) {
  EXPECT_EQ(Names(), db.ChemicalNames());
  db.Exec(QStringLiteral("INSERT INTO Chemicals (ChemName, Type) VALUES (NULL, 1)"));
  EXPECT_EQ(Names().last(), QStringLiteral("<null>"));

  const auto benzene = connection.ReadRecord(RowOf(QStringLiteral("Benzene")));
  ASSERT_TRUE(benzene.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(benzene->FieldNames.size(), 27);
  EXPECT_EQ(benzene->Field(0)->toString(), QStringLiteral("Benzene"));
  EXPECT_EQ(benzene->Field(QStringLiteral("mw"))->toDouble(), 78.11);
  EXPECT_EQ(benzene->Field(QStringLiteral("TYPE"))->toInt(), 1);
  EXPECT_TRUE(benzene->Field(QStringLiteral("KWat_air"))->isNull());  // not a type-1 field
  EXPECT_EQ(benzene->Field(QStringLiteral("HLFish_h"))->toDouble(), 1E+11);
  EXPECT_FALSE(benzene->Field(QStringLiteral("NoSuchField")).has_value());
  EXPECT_FALSE(benzene->Field(27).has_value());

  EXPECT_FALSE(connection.ReadRecord(9999).has_value());
  EXPECT_EQ(connection.Error(), QStringLiteral("The record is no longer in the table."));
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName; DROP TABLE Chemicals")).has_value());
  EXPECT_EQ(db.ChemicalNames().size(), 11);
}

TEST_F(DataConnectionTest, AddChangeAndRemoveReachTheFileWithBoundValues) {
  const QString awkward = QStringLiteral("O'Brien, \"x\"); DROP TABLE Chemicals; --");
  const auto row = connection.Add(
      {{QStringLiteral("chemname"), awkward}, {QStringLiteral("Type"), 2}, {QStringLiteral("MW"), 1.5}});
  ASSERT_TRUE(row.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(*row, 11);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, Type, MW, Kaw FROM Chemicals WHERE rowid = 11")),
            QStringList{awkward + QStringLiteral("|2|1.5|NULL")});
  EXPECT_EQ(Names().last(), awkward);

  ASSERT_TRUE(connection.Change(*row, {{QStringLiteral("MW"), 2.25}, {QStringLiteral("Kaw"), QVariant()}}));
  EXPECT_EQ(connection.ReadRecord(*row)->Field(QStringLiteral("MW"))->toDouble(), 2.25);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = 11")), QStringList{"2.25"});

  ASSERT_TRUE(connection.Remove(RowOf(QStringLiteral("Toluene"))));
  QStringList expected = {"Benzene", "Trichloroethylene", "Naphthalene",
                          "Pyrene",  "Hexachlorobenzene", "p,p'-DDT",
                          "Lead",    "Cadmium",           "Octamethylcyclotetrasiloxane (D4)",
                          awkward};
  EXPECT_EQ(db.ChemicalNames(), expected);
  EXPECT_EQ(Names(), expected);
}

TEST_F(DataConnectionTest, LetterCaseTwinsAreEachReachedByTheirOwnRow) {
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
                            Qt::CaseInsensitive)
                  .has_value());

  const QStringList upperBefore = db.Rows(QStringLiteral("SELECT * FROM Chemicals WHERE rowid = ?"), {upper});
  ASSERT_TRUE(connection.Change(lower, {{QStringLiteral("MW"), 2.5}})) << connection.Error().toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = ?"), {lower}), QStringList{"2.5"});
  ASSERT_TRUE(connection.Remove(lower));
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT * FROM Chemicals WHERE rowid = ?"), {upper}), upperBefore);
}

TEST(RowForName, TheRecordOnShowThenTheExactNameThenAnyLetterCase) {
  const QList<StoredName> names = {{1, QStringLiteral("Toluene")},
                                   {2, std::nullopt},
                                   {3, QStringLiteral("toluene")},
                                   {4, QStringLiteral("Toluene")},
                                   {5, QStringLiteral("TOLUENE")}};
  struct Case {
    const char* name;
    std::optional<RowId> onShow;
    Qt::CaseSensitivity sensitivity;
    std::optional<RowId> found;
  };
  const Case cases[] = {
      {"Toluene", std::nullopt, Qt::CaseInsensitive, 1},  // the first of the exact name
      {"Toluene", 4, Qt::CaseInsensitive, 4},             // the duplicate on show
      {"toluene", 1, Qt::CaseInsensitive, 3},             // a twin typed over another record
      {"tOLUENE", 5, Qt::CaseInsensitive, 1},             // no exact name: the first in any case
      {"tOLUENE", std::nullopt, Qt::CaseSensitive, std::nullopt},
      {"TOLUENE", 1, Qt::CaseSensitive, 5},
      {"Benzene", 1, Qt::CaseInsensitive, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RowForName(names, QString::fromUtf8(c.name), c.onShow, c.sensitivity), c.found) << c.name;
}

// Names as a Qt query reads them, the reading every comparison of names was
// made on: nullopt for NULL, else QVariant::toString of the value.
QList<StoredName> NamesAsQtReadsThem(QSqlDatabase db, const QString& table, const QString& field) {
  QList<StoredName> names;
  QSqlQuery query(db);
  EXPECT_TRUE(query.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(field, table)));
  while (query.next()) {
    StoredName name{query.value(0).toLongLong(), std::nullopt};
    if (!query.value(1).isNull()) name.Name = query.value(1).toString();
    names << name;
  }
  return names;
}

TEST_F(DataConnectionTest, NamesOfEveryKindReadAsAQtQueryReadsThem) {
  db.Exec(QStringLiteral("CREATE TABLE Named (Name)"));
  const char* values[] = {
      "'Benzene'",
      "'\u00C4ther'",                 // Äther, written into the statement
      "CAST(X'C384746865' AS TEXT)",  // Äthe
      "CAST(X'EFBBBF41' AS TEXT)",    // a byte-order mark, then A
      "CAST(X'41EFBFBE42' AS TEXT)",  // U+FFFE within
      "CAST(X'F0909080' AS TEXT)",    // a letter beyond 16 bits
      "CAST(X'41C3' AS TEXT)",        // a letter cut short at the end
      "CAST(X'418042' AS TEXT)",      // a lone continuation byte
      "CAST(X'C0AF' AS TEXT)",        // an overlong slash
      "CAST(X'EDA080' AS TEXT)",      // an encoded surrogate
      "CAST(X'F4908080' AS TEXT)",    // beyond U+10FFFF
      "CAST(X'610062' AS TEXT)",      // a NUL within
      "''",
      "NULL",
      "42",
      "-7",
      "1.5",
      "1e20",
      "X'546F6C75656E65'",  // "Toluene" as bytes
      "X'41FF42'",          // bytes that are no UTF-8
      "X''",
  };
  db.Exec(QStringLiteral("BEGIN"));
  for (const char* value : values)
    db.Exec(QStringLiteral("INSERT INTO Named (Name) VALUES (%1)").arg(QString::fromUtf8(value)));
  db.Exec(QStringLiteral("COMMIT"));
  connection.Bind(db.Path(), QStringLiteral("Named"));
  const auto names = connection.ReadNames(QStringLiteral("Name"));
  ASSERT_TRUE(names.has_value()) << connection.Error().toStdString();
  const QList<StoredName> expected =
      NamesAsQtReadsThem(db.Side(), QStringLiteral("Named"), QStringLiteral("Name"));
  ASSERT_EQ(names->size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*names)[i].Row, expected[i].Row) << values[i];
    EXPECT_EQ((*names)[i].Name.has_value(), expected[i].Name.has_value()) << values[i];
    EXPECT_EQ((*names)[i].Name.value_or(QString()), expected[i].Name.value_or(QString())) << values[i];
  }
}

TEST_F(DataConnectionTest, AWriteTheTableRefusesIsReportedAndChangesNothing) {
  for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
    db.Exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON Chemicals "
                           "BEGIN SELECT RAISE(ABORT, 'table is read-only'); END")
                .arg(QLatin1String(event)));
  }
  const QStringList before = db.Rows(QStringLiteral("SELECT * FROM Chemicals"));
  EXPECT_FALSE(connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}).has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("table is read-only")))
      << connection.Error().toStdString();
  EXPECT_FALSE(connection.Change(1, {{QStringLiteral("MW"), 1.0}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("table is read-only")));
  EXPECT_FALSE(connection.Remove(1));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("table is read-only")));
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT * FROM Chemicals")), before);
}

TEST_F(DataConnectionTest, ALockedTableRefusesEveryRequestWithTheDatabasesReasonAndAShortWait) {
  ASSERT_TRUE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  const QStringList before = db.Rows(QStringLiteral("SELECT rowid, * FROM Chemicals"));
  db.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_LT(timer.elapsed(), 5000);
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("database is locked")))
      << connection.Error().toStdString();
  EXPECT_FALSE(connection.ReadRecord(1).has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("database is locked")));
  EXPECT_FALSE(connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}).has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("database is locked")));
  EXPECT_FALSE(connection.Change(1, {{QStringLiteral("MW"), 1.0}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("database is locked")));
  EXPECT_FALSE(connection.Remove(1));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("database is locked")));
  db.Exec(QStringLiteral("ROLLBACK"));
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT rowid, * FROM Chemicals")), before);

  EXPECT_TRUE(connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}).has_value())
      << connection.Error().toStdString();
  EXPECT_EQ(db.ChemicalNames().size(), 11);
}

TEST_F(DataConnectionTest, AFieldTheTableLacksRefusesTheWholeWrite) {
  EXPECT_FALSE(connection
                   .Add({{QStringLiteral("ChemName"), QStringLiteral("New")},
                         {QStringLiteral("Colour"), QStringLiteral("red")}})
                   .has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("Colour")));
  EXPECT_EQ(db.ChemicalNames().size(), 10);
}

TEST_F(DataConnectionTest, ARecordRemovedBehindTheEditorIsNotClaimedAsChanged) {
  const RowId benzene = RowOf(QStringLiteral("Benzene"));
  db.Exec(QStringLiteral("DELETE FROM Chemicals WHERE ChemName = 'Benzene'"));
  EXPECT_FALSE(connection.Change(benzene, {{QStringLiteral("MW"), 1.0}}));
  EXPECT_EQ(connection.Error(), QStringLiteral("The record is no longer in the table."));
  EXPECT_FALSE(connection.Remove(benzene));
  EXPECT_EQ(connection.Error(), QStringLiteral("The record is no longer in the table."));
}

TEST_F(DataConnectionTest, AFileThatWasReadOnlyTakesTheNextWriteOnceItIsWritable) {
  if (!db.MakeReadOnly()) GTEST_SKIP() << "this file system cannot make the file read-only";
  ASSERT_TRUE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_FALSE(connection.Change(1, {{QStringLiteral("MW"), 1.0}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("readonly"))) << connection.Error().toStdString();

  db.MakeWritable();
  EXPECT_TRUE(connection.Change(1, {{QStringLiteral("MW"), 1.0}})) << connection.Error().toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = 1")), QStringList{"1"});
}

TEST_F(DataConnectionTest, AFileReplacedOnDiskIsReadAsItIsNow) {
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
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, MW FROM Chemicals WHERE rowid = 1")),
            QStringList{"Replaced|3"});
}

TEST(DataConnectionFiles, AMissingFileIsReportedAndNeverCreated) {
  TempDatabase db;
  const QString missing = db.Folder() + QStringLiteral("/Missing.db");
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("test")));
  connection.Bind(missing, QStringLiteral("Chemicals"));
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("was not found")));
  EXPECT_FALSE(connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}).has_value());
  EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(DataConnectionFiles, AFileThatIsNoDatabaseOrLacksTheTableIsReported) {
  TempDatabase db;
  const QString junk = db.Folder() + QStringLiteral("/Junk.db");
  {
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
  }
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("test")));
  connection.Bind(junk, QStringLiteral("Chemicals"));
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_FALSE(connection.Error().isEmpty());
  EXPECT_EQ(QFileInfo(junk).size(), 4096);

  connection.Bind(db.Path(), QStringLiteral("NoSuchTable"));
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("NoSuchTable")));
  connection.Bind(db.Path(), QStringLiteral("Chemicals; DROP TABLE Chemicals"));
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_EQ(db.ChemicalNames().size(), 10);
}

TEST(DataConnectionFiles, AFileRemovedWhileOpenTakesNoMoreWrites) {
  TempDatabase db;
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("test")));
  connection.Bind(db.Path(), QStringLiteral("Chemicals"));
  ASSERT_TRUE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  ASSERT_TRUE(QFile::rename(db.Path(), db.Path() + QStringLiteral(".moved")));
  EXPECT_FALSE(connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}).has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("was not found")));
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_FALSE(QFileInfo::exists(db.Path()));
}

TEST(DataConnectionFiles, TwoConnectionsToOneFileKeepTheirOwnTables) {
  TempDatabase db;
  DataConnection chemicals(DataConnection::UniqueName(QStringLiteral("chem")));
  DataConnection environments(DataConnection::UniqueName(QStringLiteral("env")));
  chemicals.Bind(db.Path(), QStringLiteral("Chemicals"));
  environments.Bind(db.Path(), QStringLiteral("Environment"));
  ASSERT_TRUE(chemicals.ReadNames(QStringLiteral("ChemName")).has_value());
  const auto environment = environments.ReadRecord(1);
  ASSERT_TRUE(environment.has_value());
  EXPECT_EQ(environment->FieldNames.size(), 40);
  EXPECT_EQ(environment->Field(0)->toString(), QStringLiteral("Default 1"));
  EXPECT_EQ(environment->Field(QStringLiteral("area_air"))->toString(), QStringLiteral("1.00E+11"));
  EXPECT_EQ(chemicals.ReadRecord(2)->Field(0)->toString(), QStringLiteral("Toluene"));
}

TEST(DataConnectionScript, SplitsAtSemicolonsOutsideQuotesAndComments) {
  const QStringList statements = SplitSqlScript(
      QStringLiteral("-- a comment; with a semicolon\nCREATE TABLE t (a TEXT);\n"
                     "INSERT INTO t VALUES ('x;y''z'); /* also; here */ INSERT INTO \"t\" VALUES ('w');;"));
  ASSERT_EQ(statements.size(), 3);
  EXPECT_EQ(statements[1], QStringLiteral("INSERT INTO t VALUES ('x;y''z')"));
  EXPECT_EQ(statements[2], QStringLiteral("INSERT INTO \"t\" VALUES ('w')"));
}

TEST(DataConnectionScript, NeverReplacesAnExistingFileAndLeavesNothingOnFailure) {
  TempDatabase db;
  QString error;
  EXPECT_FALSE(
      CreateDatabaseFromScript(QStringLiteral(KESTRIN_SOURCE_DIR "/DataFile/Zqdata.sql"), db.Path(), &error));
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
