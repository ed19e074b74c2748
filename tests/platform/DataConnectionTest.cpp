// The data connection over a temporary copy of the shipped database: the names
// with their rows, read as a Qt query reads them, the names that could match
// one sought, one record by its row, the three writes by row, and the
// failures that must be reported instead of claimed, with the file as it is
// after a lock, a read-only spell or a replacement.

#include "platform/DataConnection.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/DataConnectionTempDb.h"
#include "support/AnotherProgram.h"
#include "support/DiskFaults.h"
#include "support/OtherProgram.h"

namespace kestrin {
namespace {

using testing::TempDatabase;

// The last of names; a text no name holds when a failed read left none, so
// that the check fails and the test goes on.
QString LastOf(const QStringList& names) {
  return names.isEmpty() ? QStringLiteral("<no names>") : names.last();
}

// A new chemical's name for an addition.
NewName Chemical(const QString& name) {
  return {QStringLiteral("ChemName"), name, QStringLiteral("The name is stored already.")};
}

using test::kBusy;
using test::kDone;
using test::OtherProgram;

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
  // The record in row as the connection reads it, for a write on it.
  StoredRecord Read(RowId row) {
    const std::optional<StoredRecord> record = connection.ReadRecord(row);
    EXPECT_TRUE(record.has_value()) << connection.Error().toStdString();
    return record.value_or(StoredRecord{row, {}, {}});
  }
  // A setting of the connection's own, as the Qt connection has it.
  QString Setting(const char* pragma) {
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (!query.exec(QLatin1String(pragma)) || !query.next()) return QStringLiteral("<unread>");
    return query.value(0).toString();
  }

  TempDatabase db;
  const QString connectionName = DataConnection::UniqueName(QStringLiteral("test"));
  DataConnection connection{connectionName};
};

TEST_F(DataConnectionTest, NamesComeInTableOrderWithTheirRowsAndARecordIsReadByItsRow) {
  EXPECT_EQ(Names(), db.ChemicalNames());
  db.Exec(QStringLiteral("INSERT INTO Chemicals (ChemName, Type) VALUES (NULL, 1)"));
  EXPECT_EQ(LastOf(Names()), QStringLiteral("<null>"));

  const auto benzene = connection.ReadRecord(RowOf(QStringLiteral("Benzene")));
  ASSERT_TRUE(benzene.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(benzene->FieldNames.size(), 27);
  EXPECT_EQ(benzene->Field(0).value().toString(), QStringLiteral("Benzene"));
  EXPECT_EQ(benzene->Field(QStringLiteral("mw")).value().toDouble(), 78.11);
  EXPECT_EQ(benzene->Field(QStringLiteral("TYPE")).value().toInt(), 1);
  EXPECT_TRUE(benzene->Field(QStringLiteral("KWat_air")).value().isNull());  // not a type-1 field
  EXPECT_EQ(benzene->Field(QStringLiteral("HLFish_h")).value().toDouble(), 1E+11);
  EXPECT_FALSE(benzene->Field(QStringLiteral("NoSuchField")).has_value());
  EXPECT_FALSE(benzene->Field(27).has_value());

  EXPECT_FALSE(connection.ReadRecord(9999).has_value());
  EXPECT_EQ(connection.Error(), kRecordNoLongerInTable);
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName; DROP TABLE Chemicals")).has_value());
  EXPECT_EQ(db.ChemicalNames().size(), 11);
}

TEST_F(DataConnectionTest, AddChangeAndRemoveReachTheFileWithBoundValues) {
  const QString awkward = QStringLiteral("O'Brien, \"x\"); DROP TABLE Chemicals; --");
  const auto row = connection.Add(
      {{QStringLiteral("chemname"), awkward}, {QStringLiteral("Type"), 2}, {QStringLiteral("MW"), 1.5}},
      Chemical(awkward));
  ASSERT_TRUE(row.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(*row, 11);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, Type, MW, Kaw FROM Chemicals WHERE rowid = 11")),
            QStringList{awkward + QStringLiteral("|2|1.5|NULL")});
  EXPECT_EQ(LastOf(Names()), awkward);

  ASSERT_TRUE(
      connection.Change(Read(*row), {{QStringLiteral("MW"), 2.25}, {QStringLiteral("Kaw"), QVariant()}}));
  EXPECT_EQ(connection.ReadRecord(*row).value().Field(QStringLiteral("MW")).value().toDouble(), 2.25);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = 11")), QStringList{"2.25"});

  ASSERT_TRUE(connection.Remove(Read(RowOf(QStringLiteral("Toluene")))));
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
  const auto withAether = connection.ReadNames(QStringLiteral("ChemName"));
  ASSERT_TRUE(withAether.has_value()) << connection.Error().toStdString();
  EXPECT_TRUE(FirstRowNamed(*withAether, QStringLiteral("äther"), Qt::CaseInsensitive).has_value());

  const QStringList upperBefore = db.Rows(QStringLiteral("SELECT * FROM Chemicals WHERE rowid = ?"), {upper});
  ASSERT_TRUE(connection.Change(Read(lower), {{QStringLiteral("MW"), 2.5}}))
      << connection.Error().toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = ?"), {lower}), QStringList{"2.5"});
  ASSERT_TRUE(connection.Remove(Read(lower)));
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

// The search reads only the names that could equal the one sought, by a
// pattern that takes each letter as one letter on its side of ASCII once
// lowered, but for the two letters it knows to lower otherwise. Should a
// version of Qt lower another letter so, the pattern must learn of it.
TEST(NameSearch, LoweringKeepsEveryLetterOneLetterOnItsSideOfAsciiButTwo) {
  QList<char32_t> lowerOtherwise;
  for (char32_t letter = 0; letter <= 0x10FFFF; ++letter) {
    if (letter >= 0xD800 && letter < 0xE000) continue;
    const QString lowered = QString::fromUcs4(&letter, 1).toLower();
    const QList<uint> points = lowered.toUcs4();
    const bool ascii = letter < 0x80;
    if (points.size() != 1 || (points[0] < 0x80) != ascii) lowerOtherwise << letter;
    if (ascii && points.size() == 1 && letter >= U'A' && letter <= U'Z') {
      EXPECT_EQ(points[0], letter + 32);
    }
  }
  // U+FEFF, a byte-order mark, is dropped by QString::fromUcs4, not by lowering.
  lowerOtherwise.removeOne(0xFEFF);
  EXPECT_EQ(QString(QChar(0xFEFF)).toLower(), QString(QChar(0xFEFF)));
  EXPECT_EQ(lowerOtherwise, (QList<char32_t>{0x0130, 0x212A}));
  EXPECT_EQ(QString(QChar(0x0130)).toLower(), QStringLiteral("i\u0307"));
  EXPECT_EQ(QString(QChar(0x212A)).toLower(), QStringLiteral("k"));
  // Lowering looks at each letter alone: a final sigma lowers as any other.
  EXPECT_EQ(QStringLiteral("\u039F\u0394\u039F\u03A3").toLower(), QStringLiteral("\u03BF\u03B4\u03BF\u03C3"));
}

// A table of names as awkward as a library gets: letter-case twins and
// duplicates, letters beyond ASCII that lower into it or into two letters,
// signs a pattern takes for wildcards, numbers and bytes stored as names,
// text that is no proper UTF-8, and a name longer than any pattern.
class NameSearchTest : public DataConnectionTest {
 protected:
  void SetUp() override {
    db.Exec(QStringLiteral("CREATE TABLE Named (Name)"));
    connection.Bind(db.Path(), QStringLiteral("Named"));
    db.Exec(QStringLiteral("BEGIN"));
    for (const char* value : kStored)
      db.Exec(QStringLiteral("INSERT INTO Named (Name) VALUES (%1)").arg(QString::fromUtf8(value)));
    QSqlQuery insert(db.Side());
    insert.prepare(QStringLiteral("INSERT INTO Named (Name) VALUES (?)"));
    insert.addBindValue(kLongName);
    EXPECT_TRUE(insert.exec());
    db.Exec(QStringLiteral("COMMIT"));
    QSqlQuery query(db.Side());
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT rowid, Name FROM Named ORDER BY rowid")));
    while (query.next()) {
      StoredName stored{query.value(0).toLongLong(), std::nullopt};
      if (!query.value(1).isNull()) stored.Name = query.value(1).toString();
      everyName_ << stored;
    }
  }

  // The search as it was: the rule over every name of the table as Qt reads it.
  std::optional<RowId> ByTheRule(const QString& name, Qt::CaseSensitivity sensitivity,
                                 std::optional<RowId> onShow) const {
    return RowForName(everyName_, name, onShow, sensitivity);
  }

  // The search as RecordStore::Search makes it: the rule over the names that
  // could match.
  std::optional<RowId> Searched(const QString& name, Qt::CaseSensitivity sensitivity,
                                std::optional<RowId> onShow) {
    const auto names = connection.ReadNamesLike(QStringLiteral("Name"), name, sensitivity);
    EXPECT_TRUE(names.has_value()) << connection.Error().toStdString();
    return RowForName(names.value_or(QList<StoredName>()), name, onShow, sensitivity);
  }

  static constexpr const char* kStored[] = {
      "'Toluene'",                   // 1
      "'toluene'",                   // 2
      "'TOLUENE'",                   // 3
      "'Toluene'",                   // 4, a duplicate
      "NULL",                        // 5
      "'\u00C4ther'",                // 6
      "'\u00E4ther'",                // 7
      "'\u00C4THER'",                // 8
      "'Stra\u00DFe'",               // 9
      "'STRASSE'",                   // 10
      "'\u0130stanbul'",             // 11, lowers to i and a combining dot
      "'i\u0307stanbul'",            // 12
      "'istanbul'",                  // 13
      "'\u212Aelvin'",               // 14, KELVIN SIGN lowers to k
      "'kelvin'",                    // 15
      "'KELVIN'",                    // 16
      "'a*b'",                       // 17
      "'A?B'",                       // 18
      "'[x]'",                       // 19
      "'a_b%'",                      // 20
      "'back\\slash'",               // 21
      "''",                          // 22
      "'\U00010400x'",               // 23, DESERET CAPITAL LONG I
      "'\U00010428X'",               // 24, its small letter
      "'\u039F\u0394\u039F\u03A3'",  // 25
      "'\u03BF\u03B4\u03BF\u03C2'",  // 26, with a final sigma
      "X'546F6C75656E65'",           // 27, "Toluene" as bytes
      "42",                          // 28
      "1e20",                        // 29
      "CAST(X'610062' AS TEXT)",     // 30, a NUL within
      "CAST(X'41C3' AS TEXT)",       // 31, cut short
      "CAST(X'418042' AS TEXT)",     // 32, a lone continuation byte
      "CAST(X'F4908080' AS TEXT)",   // 33, beyond U+10FFFF
      "X'41FF42'",                   // 34, bytes that are no UTF-8
  };
  const QString kLongName = QString(20000, QLatin1Char('Q'));  // 35

 private:
  QList<StoredName> everyName_;
};

TEST_F(NameSearchTest, FindsTheRecordOnShowThenTheExactNameThenAnyLetterCaseAsBefore) {
  struct Case {
    const char* what;
    QString name;
    Qt::CaseSensitivity sensitivity;
    std::optional<RowId> onShow;
    std::optional<RowId> found;
  };
  const Qt::CaseSensitivity any = Qt::CaseInsensitive;
  const Qt::CaseSensitivity exact = Qt::CaseSensitive;
  const Case cases[] = {
      {"the first of the exact name", "Toluene", any, std::nullopt, 1},
      {"the duplicate on show", "Toluene", any, 4, 4},
      {"the record on show bears another letter case", "Toluene", any, 2, 1},
      {"a twin typed over another record", "toluene", any, 1, 2},
      {"no exact name: the first in any letter case", "tOLUENE", any, 3, 1},
      {"no exact name, and case counts", "tOLUENE", exact, std::nullopt, std::nullopt},
      {"case counts", "TOLUENE", exact, 1, 3},
      {"stored as bytes, on show", "Toluene", exact, 27, 27},
      {"letter case beyond ASCII", "\u00E4THER", any, std::nullopt, 6},
      {"\u00DF is not ss", "strasse", any, std::nullopt, 10},
      {"\u00DF in any case", "STRA\u00DFE", any, std::nullopt, 9},
      {"a capital dotted I", "\u0130STANBUL", any, std::nullopt, 11},
      {"i and a combining dot", "I\u0307STANBUL", any, std::nullopt, 11},
      {"a plain I", "ISTANBUL", any, std::nullopt, 13},
      {"KELVIN SIGN for k", "Kelvin", any, std::nullopt, 14},
      {"a star is a star", "A*B", any, std::nullopt, 17},
      {"no star stands for a letter", "axxb", any, std::nullopt, std::nullopt},
      {"a question mark is a question mark", "a?b", any, std::nullopt, 18},
      {"no question mark stands for a letter", "axb", any, std::nullopt, std::nullopt},
      {"brackets", "[X]", any, std::nullopt, 19},
      {"no bracket is a set of letters", "x", any, std::nullopt, std::nullopt},
      {"underscore and percent", "A_B%", any, std::nullopt, 20},
      {"backslash", "BACK\\SLASH", any, std::nullopt, 21},
      {"the empty name", "", any, std::nullopt, 22},
      {"a letter beyond 16 bits", "\U00010400X", any, std::nullopt, 23},
      {"beyond 16 bits, case counts", "\U00010428X", exact, std::nullopt, 24},
      {"a final sigma lowers as any sigma", "\u03BF\u03B4\u03BF\u03C3", any, std::nullopt, 25},
      {"a number", "42", exact, std::nullopt, 28},
      {"a number as Qt writes it", "1e+20", exact, std::nullopt, 29},
      {"a NUL within", QString::fromUtf16(u"A\0B", 3), any, std::nullopt, 30},
      {"text cut short", "A\uFFFD", exact, std::nullopt, 31},
      {"a lone continuation byte", "a\u0080b", any, std::nullopt, 32},
      {"text beyond U+10FFFF", "\U00010000", exact, std::nullopt, 33},
      {"bytes that are no UTF-8", "a\uFFFDb", any, std::nullopt, 34},
      {"a name longer than a pattern may be", QString(20000, QLatin1Char('q')), any, std::nullopt, 35},
      {"not stored", "Benzene", any, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<RowId> found = Searched(c.name, c.sensitivity, c.onShow);
    EXPECT_EQ(found, c.found) << c.what;
    EXPECT_EQ(found, ByTheRule(c.name, c.sensitivity, c.onShow)) << c.what;
  }
}

// Every stored name as stored, in capitals and in small letters, with every
// record on show in turn: the search finds what the rule over every name finds.
TEST_F(NameSearchTest, EveryStoredNameInAnyLetterCaseFindsWhatTheRuleOverEveryNameFinds) {
  const auto names = connection.ReadNames(QStringLiteral("Name"));
  ASSERT_TRUE(names.has_value());
  QStringList sought;
  for (const StoredName& stored : *names) {
    if (!stored.Name) continue;
    sought << *stored.Name << stored.Name->toUpper() << stored.Name->toLower();
  }
  const qsizetype rows = names->size();
  for (const QString& name : sought) {
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
      for (RowId shown = 0; shown <= rows; ++shown) {
        const std::optional<RowId> onShow = shown == 0 ? std::nullopt : std::optional<RowId>(shown);
        EXPECT_EQ(Searched(name, sensitivity, onShow), ByTheRule(name, sensitivity, onShow))
            << name.left(40).toStdString() << (sensitivity == Qt::CaseSensitive ? " exactly" : " any case")
            << " with row " << shown << " on show";
      }
    }
  }
}

TEST_F(DataConnectionTest, AWriteTheTableRefusesIsReportedAndChangesNothing) {
  for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
    db.Exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON Chemicals "
                           "BEGIN SELECT RAISE(ABORT, 'table is read-only'); END")
                .arg(QLatin1String(event)));
  }
  const QStringList before = db.Rows(QStringLiteral("SELECT * FROM Chemicals"));
  const StoredRecord first = Read(1);
  EXPECT_FALSE(
      connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}, Chemical(QStringLiteral("New")))
          .has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("table is read-only")))
      << connection.Error().toStdString();
  EXPECT_FALSE(connection.Change(first, {{QStringLiteral("MW"), 1.0}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("table is read-only")));
  EXPECT_FALSE(connection.Remove(first));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("table is read-only")));
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT * FROM Chemicals")), before);
}

TEST_F(DataConnectionTest, ALockedFileRefusesEveryRequestAfterTheWaitSayingAnotherProgramIsWriting) {
  test::DiskFaults disk;
  ASSERT_TRUE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  const QStringList before = db.Rows(QStringLiteral("SELECT rowid, * FROM Chemicals"));
  const StoredRecord first = Read(1);
  OtherProgram other(db.Path());
  ASSERT_EQ(other.Exec(QStringLiteral("BEGIN EXCLUSIVE")), kDone);
  const auto waitsAndSaysAnotherProgramIsWriting = [&](const char* request,
                                                       const std::function<bool()>& run) {
    const int waitsBefore = disk.Waits();
    EXPECT_FALSE(run()) << request;
    EXPECT_GT(disk.Waits(), waitsBefore) << request;
    EXPECT_TRUE(connection.Error().contains(kAnotherProgramWriting))
        << request << ": " << connection.Error().toStdString();
    EXPECT_FALSE(connection.Error().contains(QStringLiteral("database is locked")));
  };
  waitsAndSaysAnotherProgramIsWriting(
      "names", [&] { return connection.ReadNames(QStringLiteral("ChemName")).has_value(); });
  waitsAndSaysAnotherProgramIsWriting("record", [&] { return connection.ReadRecord(1).has_value(); });
  waitsAndSaysAnotherProgramIsWriting("add", [&] {
    return connection
        .Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}, Chemical(QStringLiteral("New")))
        .has_value();
  });
  waitsAndSaysAnotherProgramIsWriting("change", [&] {
    return connection.Change(first, {{QStringLiteral("MW"), 1.0}});
  });
  waitsAndSaysAnotherProgramIsWriting("remove", [&] { return connection.Remove(first); });
  ASSERT_EQ(other.Exec(QStringLiteral("ROLLBACK")), kDone);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT rowid, * FROM Chemicals")), before);

  EXPECT_TRUE(
      connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}, Chemical(QStringLiteral("New")))
          .has_value())
      << connection.Error().toStdString();
  EXPECT_EQ(db.ChemicalNames().size(), 11);
}

// Another program reading the file in a transaction of its own for longer
// than the wait: a write takes the write lock, but cannot commit while the
// other reads. It says that another program is using the file, writes
// nothing, and the next write, once the other has finished, goes through.
TEST_F(DataConnectionTest, AReaderKeepingTheFileBeyondTheWaitIsNamedAsUsingIt) {
  const StoredRecord benzene = Read(RowOf(QStringLiteral("Benzene")));
  OtherProgram reader(db.Path());
  ASSERT_EQ(reader.Exec(QStringLiteral("BEGIN; SELECT count(*) FROM Chemicals")), kDone);
  EXPECT_FALSE(connection.Change(benzene, {{QStringLiteral("MW"), 1.5}}));
  EXPECT_EQ(connection.Error(), kAnotherProgramUsing) << connection.Error().toStdString();
  EXPECT_EQ(reader.Value(QStringLiteral("SELECT MW FROM Chemicals WHERE ChemName = 'Benzene'")),
            QStringLiteral("78.11"));
  ASSERT_EQ(reader.Exec(QStringLiteral("COMMIT")), kDone);
  EXPECT_TRUE(connection.Change(benzene, {{QStringLiteral("MW"), 1.5}})) << connection.Error().toStdString();
  EXPECT_EQ(reader.Value(QStringLiteral("SELECT MW FROM Chemicals WHERE ChemName = 'Benzene'")),
            QStringLiteral("1.5"));
}

// The moment of a write between its check of the record and its commit:
// another program that tries to write then is kept out until the write has
// ended, so that neither write is lost.
TEST_F(DataConnectionTest, NoOtherProgramWritesBetweenTheCheckAndTheCommit) {
  test::DiskFaults disk;
  const StoredRecord naphthalene = Read(RowOf(QStringLiteral("Naphthalene")));
  OtherProgram other(db.Path(), 0);
  QString othersWrite;
  disk.AtNextJournalOpen([&] {
    othersWrite = other.Exec(QStringLiteral(
        "BEGIN IMMEDIATE; UPDATE Chemicals SET HLSoil_h = 1701 WHERE ChemName = 'Naphthalene'; "
        "COMMIT"));
  });
  EXPECT_TRUE(connection.Change(naphthalene, {{QStringLiteral("HLAir_h"), 999.0}}))
      << connection.Error().toStdString();
  EXPECT_EQ(othersWrite, kBusy);
  const QString halfLives =
      QStringLiteral("SELECT HLAir_h || '|' || HLSoil_h FROM Chemicals WHERE ChemName = 'Naphthalene'");
  EXPECT_EQ(other.Value(halfLives), QStringLiteral("999.0|1700.0"));
  // Once the write has ended, the other program's goes through.
  EXPECT_EQ(other.Exec(QStringLiteral("UPDATE Chemicals SET HLSoil_h = 1701 WHERE ChemName = 'Naphthalene'")),
            kDone);
  EXPECT_EQ(other.Value(halfLives), QStringLiteral("999.0|1701.0"));
}

// Another program in the middle of a write, committing once the change has
// begun to wait for it: the change then checks its record, so that it
// writes over nobody's change and fails only where the record was changed.
struct HeldWrite {
  const char* Name;
  const char* Statements;  // the other program's open transaction
  bool ChangesBenzene;
};

void PrintTo(const HeldWrite& held, std::ostream* os) { *os << held.Name; }

class HeldWriteTest : public DataConnectionTest, public ::testing::WithParamInterface<HeldWrite> {};

TEST_P(HeldWriteTest, AChangeWaitsForItAndThenChecksItsRecord) {
  test::DiskFaults disk;
  const StoredRecord benzene = Read(RowOf(QStringLiteral("Benzene")));
  OtherProgram other(db.Path());
  ASSERT_EQ(other.Exec(QLatin1String(GetParam().Statements)), kDone);
  QString othersCommit;
  disk.AtNextWait([&] { othersCommit = other.Exec(QStringLiteral("COMMIT")); });
  const bool changed = connection.Change(benzene, {{QStringLiteral("MW"), 1.5}});
  EXPECT_EQ(othersCommit, kDone) << "the change waited for the other program";

  const QString benzeneMass = QStringLiteral("SELECT MW FROM Chemicals WHERE ChemName = 'Benzene'");
  if (GetParam().ChangesBenzene) {
    EXPECT_FALSE(changed);
    EXPECT_EQ(connection.Error(), kRecordChangedMeanwhile) << connection.Error().toStdString();
    EXPECT_EQ(other.Value(benzeneMass), QStringLiteral("7.5"));
  } else {
    EXPECT_TRUE(changed) << connection.Error().toStdString();
    EXPECT_EQ(other.Value(benzeneMass), QStringLiteral("1.5"));
  }
  EXPECT_EQ(other.Value(QStringLiteral("SELECT MW FROM Chemicals WHERE ChemName = 'Toluene'")),
            QLatin1String(GetParam().ChangesBenzene ? "92.14" : "9.5"));
}

INSTANTIATE_TEST_SUITE_P(
    AnotherProgram, HeldWriteTest,
    ::testing::Values(
        HeldWrite{"AnotherRecord",
                  "BEGIN IMMEDIATE; UPDATE Chemicals SET MW = 9.5 WHERE ChemName = 'Toluene'", false},
        HeldWrite{"TheSameRecord",
                  "BEGIN IMMEDIATE; UPDATE Chemicals SET MW = 7.5 WHERE ChemName = 'Benzene'", true},
        HeldWrite{"TheWholeFile", "BEGIN EXCLUSIVE; UPDATE Chemicals SET MW = 9.5 WHERE ChemName = 'Toluene'",
                  false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DataConnectionTest, AReadWaitsForALockReleasedWithinTheWait) {
  test::DiskFaults disk;
  ASSERT_EQ(Names().value(0), QStringLiteral("Benzene"));
  OtherProgram other(db.Path());
  ASSERT_EQ(other.Exec(QStringLiteral(
                "BEGIN EXCLUSIVE; UPDATE Chemicals SET ChemName = 'Benzene (other)' WHERE rowid = 1")),
            kDone);
  disk.AtNextWait([&] { EXPECT_EQ(other.Exec(QStringLiteral("COMMIT")), kDone); });
  EXPECT_EQ(Names().value(0), QStringLiteral("Benzene (other)"));
  EXPECT_GT(disk.Waits(), 0);
  const auto record = connection.ReadRecord(1);
  ASSERT_TRUE(record.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(record->Field(0).value_or(QVariant()).toString(), QStringLiteral("Benzene (other)"));
}

// The disk fails in the middle of a commit. Before the commit point SQLite
// rolls the write back; after it (the folder's sync once the journal is
// removed) the write is on disk. Either way the write says what the file
// holds, and the disk's error is named.
using test::CommitFault;
using test::OnDisk;

class CommitFaultTest : public DataConnectionTest, public ::testing::WithParamInterface<CommitFault> {
 protected:
  test::DiskFaults disk;
};

TEST_P(CommitFaultTest, EachWriteSaysWhatTheFileHolds) {
  const QString all = QStringLiteral("SELECT rowid, * FROM Chemicals ORDER BY rowid");
  const StoredRecord benzene = Read(RowOf(QStringLiteral("Benzene")));
  const StoredRecord toluene = Read(RowOf(QStringLiteral("Toluene")));
  const QStringList before = db.Rows(all);

  struct Outcome {
    bool Done;
    QString Error;
    QString Warning;
  };
  std::vector<Outcome> outcomes;
  const auto keep = [&](bool done) { outcomes.push_back({done, connection.Error(), connection.Warning()}); };
  disk.Arm(GetParam().Fault);
  keep(connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}, Chemical(QStringLiteral("New")))
           .has_value());
  keep(connection.Change(benzene, {{QStringLiteral("MW"), 1.5}}));
  keep(connection.Remove(toluene));
  const int struck = disk.Struck();
  disk.Arm(test::DiskFault::None);
  EXPECT_GE(struck, 3);

  const QString diskError = QStringLiteral("disk I/O error");
  if (GetParam().Outcome == OnDisk::Written) {
    for (const Outcome& outcome : outcomes) {
      EXPECT_TRUE(outcome.Done) << outcome.Error.toStdString();
      EXPECT_TRUE(outcome.Error.isEmpty());
      EXPECT_EQ(outcome.Warning, diskError);
    }
    EXPECT_EQ(LastOf(db.ChemicalNames()), QStringLiteral("New"));
    EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE ChemName = 'Benzene'")),
              QStringList{"1.5"});
    EXPECT_FALSE(db.ChemicalNames().contains(QStringLiteral("Toluene")));
    // The next write finds the file as the writes left it.
    EXPECT_FALSE(
        connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}, Chemical(QStringLiteral("New")))
            .has_value());
    EXPECT_EQ(connection.Error(), Chemical(QStringLiteral("New")).Refusal);
  } else {
    for (const Outcome& outcome : outcomes) {
      EXPECT_FALSE(outcome.Done);
      EXPECT_TRUE(outcome.Error.contains(diskError)) << outcome.Error.toStdString();
      EXPECT_TRUE(outcome.Warning.isEmpty());
    }
    EXPECT_EQ(db.Rows(all), before);
    EXPECT_TRUE(connection.Change(benzene, {{QStringLiteral("MW"), 1.5}}))
        << connection.Error().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Disk, CommitFaultTest,
    ::testing::Values(CommitFault{"JournalSync", test::DiskFault::JournalSync, OnDisk::NothingWritten},
                      CommitFault{"DatabaseSync", test::DiskFault::DatabaseSync, OnDisk::NothingWritten},
                      CommitFault{"JournalRemoval", test::DiskFault::JournalRemoval, OnDisk::NothingWritten},
                      CommitFault{"FolderSyncAfterJournalRemoval",
                                  test::DiskFault::FolderSyncAfterJournalRemoval, OnDisk::Written}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DataConnectionTest, AFieldTheTableLacksRefusesTheWholeWrite) {
  EXPECT_FALSE(connection
                   .Add({{QStringLiteral("ChemName"), QStringLiteral("New")},
                         {QStringLiteral("Colour"), QStringLiteral("red")}},
                        Chemical(QStringLiteral("New")))
                   .has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("Colour")));
  EXPECT_EQ(db.ChemicalNames().size(), 10);
}

using test::Meanwhile;

class WriteAfterMeanwhileTest : public DataConnectionTest, public ::testing::WithParamInterface<Meanwhile> {
 protected:
  // "Twin" (row 11) and "twin" (row 12): two copies of Toluene, "twin" with
  // another molar mass.
  void SetUp() override {
    DataConnectionTest::SetUp();
    // Copied whole, so that the copies hold every column the table has.
    for (const char* twin : {"Twin", "twin"}) {
      db.Exec(QStringLiteral("INSERT INTO Chemicals SELECT * FROM Chemicals WHERE ChemName = 'Toluene'"));
      db.Exec(QStringLiteral("UPDATE Chemicals SET ChemName = '%1', MW = %2 WHERE rowid = (SELECT MAX(rowid) "
                             "FROM Chemicals)")
                  .arg(QLatin1String(twin), QLatin1String(twin[0] == 'T' ? "MW" : "999")));
    }
    ASSERT_EQ(RowOf(QStringLiteral("Twin")), 11);
  }
};

TEST_P(WriteAfterMeanwhileTest, WritesNothingAndSaysAnotherProgramChangedTheRecord) {
  const StoredRecord twin = Read(RowOf(QStringLiteral("Twin")));
  {
    OtherProgram other(db.Path());
    for (const QString& statement : GetParam().Statements)
      EXPECT_EQ(other.Exec(statement), kDone) << statement.toStdString();
  }
  const QString all = QStringLiteral("SELECT rowid, * FROM Chemicals ORDER BY rowid");
  const QStringList after = db.Rows(all);

  EXPECT_FALSE(connection.Change(
      twin, {{QStringLiteral("ChemName"), QStringLiteral("Twin")}, {QStringLiteral("MW"), 1.5}}));
  EXPECT_EQ(connection.Error(), kRecordChangedMeanwhile);
  EXPECT_EQ(db.Rows(all), after);
  EXPECT_FALSE(connection.Remove(twin));
  EXPECT_EQ(connection.Error(), kRecordChangedMeanwhile);
  EXPECT_EQ(db.Rows(all), after);
}

INSTANTIATE_TEST_SUITE_P(AnotherProgram, WriteAfterMeanwhileTest,
                         ::testing::ValuesIn(test::MeanwhileOnTwin({"Chemicals", "ChemName", "MW = 92.15",
                                                                    "Benzene"})),
                         [](const auto& info) { return std::string(info.param.Name); });

// A column of no declared type keeps each value as it was written: another
// program that rewrites 1.0 as the whole number 1, or as the text "1",
// has changed the record, though the numbers are equal.
TEST_F(DataConnectionTest, AValueRewrittenAsAnotherTypeIsAChange) {
  db.Exec(QStringLiteral("ALTER TABLE Chemicals ADD COLUMN Note"));
  db.Exec(QStringLiteral("UPDATE Chemicals SET Note = 1.0"));
  for (const char* rewritten : {"1", "'1'", "'1.0'"}) {
    const StoredRecord benzene = Read(RowOf(QStringLiteral("Benzene")));
    ASSERT_EQ(OtherProgram(db.Path()).Exec(
                  QStringLiteral("UPDATE Chemicals SET Note = %1 WHERE ChemName = 'Benzene'").arg(rewritten)),
              kDone);
    EXPECT_FALSE(connection.Change(benzene, {{QStringLiteral("MW"), 1.5}})) << rewritten;
    EXPECT_EQ(connection.Error(), kRecordChangedMeanwhile) << rewritten;
    EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE ChemName = 'Benzene'")),
              QStringList{"78.11"});
    db.Exec(QStringLiteral("UPDATE Chemicals SET Note = 1.0"));
  }
}

TEST_F(DataConnectionTest, AnAdditionRefusesANameStoredInAnyLetterCase) {
  db.Exec(QStringLiteral("INSERT INTO Chemicals (ChemName) VALUES ('ÄTHER')"));
  const QString all = QStringLiteral("SELECT rowid, * FROM Chemicals ORDER BY rowid");
  const QStringList before = db.Rows(all);
  for (const char* stored : {"Benzene", "BENZENE", "benzene", "äther"}) {
    const QString name = QString::fromUtf8(stored);
    EXPECT_FALSE(connection.Add({{QStringLiteral("ChemName"), name}}, Chemical(name)).has_value()) << stored;
    EXPECT_EQ(connection.Error(), Chemical(name).Refusal);
  }
  EXPECT_EQ(db.Rows(all), before);

  // Blanks count: a trailing one makes another name.
  EXPECT_TRUE(connection
                  .Add({{QStringLiteral("ChemName"), QStringLiteral("Benzene ")}},
                       Chemical(QStringLiteral("Benzene ")))
                  .has_value())
      << connection.Error().toStdString();
  EXPECT_EQ(LastOf(db.ChemicalNames()), QStringLiteral("Benzene "));
}

// The settings a power loss depends on are each connection's own, not the
// library build's defaults.
TEST(DataConnectionFiles, EveryConnectionKeepsTheRollbackJournalAndSyncsTheFolder) {
  TempDatabase db;
  const QString name = DataConnection::UniqueName(QStringLiteral("test"));
  DataConnection connection(name);
  connection.Bind(db.Path(), QStringLiteral("Chemicals"));
  ASSERT_TRUE(connection.ReadNames(QStringLiteral("ChemName")).has_value())
      << connection.Error().toStdString();
  QSqlQuery query(QSqlDatabase::database(name, false));
  ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
  EXPECT_EQ(query.value(0).toString(), QStringLiteral("delete"));
  ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
  EXPECT_EQ(query.value(0).toInt(), 3) << "EXTRA";
}

// The header's read and write versions: 1 for the rollback journal, 2 for
// WAL, as another program reads them.
QString FileFormat(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<unread>");
  const QByteArray versions = file.read(20).mid(18);
  if (versions.size() != 2) return QStringLiteral("<short>");
  return QStringLiteral("%1%2").arg(int(versions[0])).arg(int(versions[1]));
}

// A database browser that set WAL mode, wrote, and closed without copying
// its log into the file: the file opens, shows the browser's change, and is
// switched back to the rollback journal.
TEST_F(DataConnectionTest, AFileLeftInWalModeOpensAndIsSwitchedBackToTheRollbackJournal) {
  {
    OtherProgram browser(db.Path());
    EXPECT_EQ(browser.Value(QStringLiteral("PRAGMA journal_mode = WAL")), QStringLiteral("wal"));
    browser.KeepLog();
    EXPECT_EQ(
        browser.Exec(QStringLiteral("UPDATE Chemicals SET ChemName = 'Benzene (browser)' WHERE rowid = 1")),
        kDone);
    browser.Close();
  }
  ASSERT_TRUE(QFileInfo::exists(db.Path() + QStringLiteral("-wal")));

  EXPECT_EQ(Names().value(0), QStringLiteral("Benzene (browser)")) << connection.Error().toStdString();
  EXPECT_EQ(Setting("PRAGMA journal_mode"), QStringLiteral("delete"));
  EXPECT_EQ(Setting("PRAGMA synchronous"), QStringLiteral("3")) << "EXTRA";
  EXPECT_FALSE(QFileInfo::exists(db.Path() + QStringLiteral("-wal")));
  ASSERT_TRUE(connection.Change(Read(2), {{QStringLiteral("MW"), 2.5}})) << connection.Error().toStdString();
  EXPECT_EQ(OtherProgram(db.Path()).Value(QStringLiteral(
                "SELECT group_concat(ChemName || '|' || MW, ';') FROM Chemicals WHERE rowid <= 2")),
            QStringLiteral("Benzene (browser)|78.11;Toluene|2.5"));
  EXPECT_EQ(FileFormat(db.Path()), QStringLiteral("11"));
}

// A browser that comes, puts the file in WAL mode and quits between two
// requests of a connection that stays open: the first request after it is
// in the rollback journal again, and leaves no log.
TEST_F(DataConnectionTest, TheFirstRequestAfterABrowserHasGoneSwitchesTheFileBack) {
  ASSERT_EQ(Names().value(0), QStringLiteral("Benzene"));
  {
    OtherProgram browser(db.Path());
    EXPECT_EQ(browser.Value(QStringLiteral("PRAGMA journal_mode = WAL")), QStringLiteral("wal"));
    EXPECT_EQ(browser.Exec(QStringLiteral("UPDATE Chemicals SET MW = 1.5 WHERE rowid = 1")), kDone);
  }
  ASSERT_EQ(FileFormat(db.Path()), QStringLiteral("22"));
  const StoredRecord toluene = Read(2);
  EXPECT_EQ(FileFormat(db.Path()), QStringLiteral("11"));
  EXPECT_FALSE(QFileInfo::exists(db.Path() + QStringLiteral("-wal")));
  ASSERT_TRUE(connection.Change(toluene, {{QStringLiteral("MW"), 2.5}})) << connection.Error().toStdString();
  EXPECT_FALSE(QFileInfo::exists(db.Path() + QStringLiteral("-wal")));
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid <= 2 ORDER BY rowid")),
            (QStringList{"1.5", "2.5"}));
}

// A browser holds the file in WAL mode, and the log's sync fails at the
// program's commit: the commit's frames are in the log, but no reader is
// told of them. What the program reports is what every reader finds, now
// and after the browser crashes, when the next reader recovers the log.
TEST_F(DataConnectionTest, AWalCommitWhoseSyncFailedIsReportedAsEveryReaderFindsIt) {
  test::DiskFaults disk;
  ASSERT_EQ(Names().value(0), QStringLiteral("Benzene"));
  OtherProgram browser(db.Path());
  ASSERT_EQ(browser.Value(QStringLiteral("PRAGMA journal_mode = WAL")), QStringLiteral("wal"));
  // The log holds a commit of the browser's, which the program's follows.
  ASSERT_EQ(browser.Exec(QStringLiteral("UPDATE Chemicals SET MW = 92.5 WHERE rowid = 2")), kDone);
  const StoredRecord benzene = Read(1);
  ASSERT_EQ(FileFormat(db.Path()), QStringLiteral("22"));
  disk.Arm(test::DiskFault::WalSync);
  const bool changed = connection.Change(benzene, {{QStringLiteral("MW"), 1.5}});
  EXPECT_GT(disk.Struck(), 0);
  disk.Arm(test::DiskFault::None);
  const QString error = connection.Error();
  const QString warning = connection.Warning();
  const auto readerFinds = [&] {
    return OtherProgram(db.Path()).Value(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = 1"));
  };
  const QString now = readerFinds();
  browser.Kill();
  EXPECT_EQ(readerFinds(), now);
  if (changed) {
    EXPECT_EQ(now, QStringLiteral("1.5"));
    EXPECT_FALSE(warning.isEmpty());
  } else {
    EXPECT_EQ(now, QStringLiteral("78.11"));
    EXPECT_FALSE(error.isEmpty());
  }
}

// While a browser holds the file open in WAL mode, the file cannot be
// switched back: the program reads and writes it in WAL mode, each commit
// synced, and each side sees what the other wrote. It holds nothing of the
// file between its requests, so that when the browser quits, the browser's
// copy of the log into the file and its removal of the log lose nothing the
// program wrote; the program's next request switches the file back to the
// rollback journal. Both tables' connections are open, as in the program.
TEST_F(DataConnectionTest, NothingWrittenInWalModeIsLostWhenTheBrowserQuits) {
  DataConnection environments(DataConnection::UniqueName(QStringLiteral("env")));
  environments.Bind(db.Path(), QStringLiteral("Environment"));
  auto browser = std::make_unique<OtherProgram>(db.Path());
  EXPECT_EQ(browser->Value(QStringLiteral("PRAGMA journal_mode = WAL")), QStringLiteral("wal"));
  EXPECT_EQ(browser->Value(QStringLiteral("SELECT COUNT(*) FROM Chemicals")), QStringLiteral("10"));

  EXPECT_EQ(Names().value(0), QStringLiteral("Benzene")) << connection.Error().toStdString();
  const StoredRecord environment = environments.ReadRecord(1).value_or(StoredRecord{});
  ASSERT_TRUE(
      connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}, Chemical(QStringLiteral("New")))
          .has_value())
      << connection.Error().toStdString();
  EXPECT_EQ(browser->Value(QStringLiteral("SELECT ChemName FROM Chemicals WHERE rowid = 11")),
            QStringLiteral("New"));
  ASSERT_TRUE(connection.Change(Read(1), {{QStringLiteral("MW"), 2.5}})) << connection.Error().toStdString();
  EXPECT_EQ(browser->Value(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = 1")),
            QStringLiteral("2.5"));
  EXPECT_EQ(
      browser->Exec(QStringLiteral("UPDATE Chemicals SET ChemName = 'Benzene (browser)' WHERE rowid = 1")),
      kDone);
  EXPECT_EQ(Names().value(0), QStringLiteral("Benzene (browser)"));
  EXPECT_EQ(LastOf(Names()), QStringLiteral("New"));
  EXPECT_EQ(FileFormat(db.Path()), QStringLiteral("22"));

  browser.reset();
  ASSERT_TRUE(connection.Change(Read(2), {{QStringLiteral("MW"), 3.5}})) << connection.Error().toStdString();
  ASSERT_TRUE(environments.Change(environment, {{QStringLiteral("Depth_Sed"), QStringLiteral("0.05")}}))
      << environments.Error().toStdString();
  EXPECT_EQ(FileFormat(db.Path()), QStringLiteral("11"));
  EXPECT_FALSE(QFileInfo::exists(db.Path() + QStringLiteral("-wal")));
  OtherProgram after(db.Path());
  EXPECT_EQ(after.Value(QStringLiteral("SELECT group_concat(ChemName || '|' || ifnull(MW, ''), ';') FROM "
                                       "Chemicals WHERE rowid IN (1, 2, 11)")),
            QStringLiteral("Benzene (browser)|2.5;Toluene|3.5;New|"));
  EXPECT_EQ(after.Value(QStringLiteral("SELECT Depth_Sed FROM Environment WHERE rowid = 1")),
            QStringLiteral("0.05"));
}

TEST_F(DataConnectionTest, AFileThatWasReadOnlyTakesTheNextWriteOnceItIsWritable) {
  if (!db.MakeReadOnly()) GTEST_SKIP() << "this file system cannot make the file read-only";
  const StoredRecord first = Read(1);
  EXPECT_FALSE(connection.Change(first, {{QStringLiteral("MW"), 1.0}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("readonly"))) << connection.Error().toStdString();

  db.MakeWritable();
  EXPECT_TRUE(connection.Change(first, {{QStringLiteral("MW"), 1.0}})) << connection.Error().toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = 1")), QStringList{"1"});
}

TEST_F(DataConnectionTest, AFileReplacedOnDiskIsReadAsItIsNow) {
  ASSERT_EQ(Names().value(0), QStringLiteral("Benzene"));
  TempDatabase other;
  {
    QSqlDatabase side = other.Side();
    QSqlQuery(side).exec(QStringLiteral("UPDATE Chemicals SET ChemName = 'Replaced' WHERE rowid = 1"));
    side.close();
  }
  ASSERT_TRUE(QFile::remove(db.Path()));
  ASSERT_TRUE(QFile::copy(other.Path(), db.Path()));
  EXPECT_EQ(Names().value(0), QStringLiteral("Replaced"));
  ASSERT_TRUE(connection.Change(Read(1), {{QStringLiteral("MW"), 3.0}}));
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, MW FROM Chemicals WHERE rowid = 1")),
            QStringList{"Replaced|3"});
}

// The columns of a table as the file declares them, as a record names them.
QList<TableColumn> DeclaredColumns(TempDatabase& db, const QString& table) {
  QList<TableColumn> columns;
  for (const QString& row : db.Rows(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table})) {
    const QString type = row.section(u'|', 1);
    columns.append({row.section(u'|', 0, 0), type == QLatin1String("REAL")      ? ColumnType::Real
                                             : type == QLatin1String("INTEGER") ? ColumnType::Integer
                                                                                : ColumnType::Text});
  }
  return columns;
}

// Every row of a table, each column's stored type beside its value, in
// rowid order: two readings are equal only when every value is stored
// exactly alike.
QStringList ExactRows(TempDatabase& db, const QString& table, const QList<TableColumn>& columns) {
  QStringList selected = {QStringLiteral("rowid")};
  for (const TableColumn& column : columns)
    selected << QStringLiteral("typeof(\"%1\"), \"%1\"").arg(column.Name);
  return db.Rows(
      QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(selected.join(QStringLiteral(", ")), table));
}

// The file's bytes, its time of last change and the change counter in its
// header.
struct FileOnDisk {
  QByteArray Bytes;
  QDateTime Modified;
  QByteArray ChangeCounter;
  bool operator==(const FileOnDisk&) const = default;
};

FileOnDisk OnDisk(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  return {bytes, QFileInfo(path).fileTime(QFileDevice::FileModificationTime), bytes.mid(24, 4)};
}

// A file made before some columns of today's table: the table without
// them, and one column perhaps in another letter case, records kept.
struct OldFile {
  const char* Name;
  const char* Table;
  const char* NameColumn;
  std::vector<const char*> Lacks;
  // A column the file holds in lower case, written under today's name.
  const char* InLowerCase;
  // A value for the first column it lacks, and the type SQLite stores it as.
  QVariant Value;
  const char* StoredAs;
  // What the records made before the first column it lacks hold in it, as
  // the program's record names it: null for none.
  QVariant Older{};
};

void PrintTo(const OldFile& old, std::ostream* os) { *os << old.Name; }

class OldFileTest : public DataConnectionTest, public ::testing::WithParamInterface<OldFile> {
 protected:
  void SetUp() override {
    const OldFile& old = GetParam();
    table = QLatin1String(old.Table);
    columns = DeclaredColumns(db, table);
    OtherProgram browser(db.Path());
    for (const char* column : old.Lacks)
      EXPECT_EQ(browser.Exec(QStringLiteral("ALTER TABLE \"%1\" DROP COLUMN \"%2\"").arg(table, column)),
                kDone);
    if (old.InLowerCase != nullptr) {
      EXPECT_EQ(
          browser.Exec(QStringLiteral("ALTER TABLE \"%1\" RENAME COLUMN \"%2\" TO \"%3\"")
                           .arg(table, old.InLowerCase, QString::fromLatin1(old.InLowerCase).toLower())),
          kDone);
    }
    for (TableColumn& column : columns) {
      if (column.Name == QLatin1String(old.Lacks.front())) column.OlderValue = old.Older;
    }
    for (const TableColumn& column : columns) {
      if (std::none_of(old.Lacks.begin(), old.Lacks.end(),
                       [&](const char* lacked) { return column.Name == QLatin1String(lacked); }))
        kept << column;
    }
    connection.Bind(db.Path(), table, columns);
  }

  QString table;
  QList<TableColumn> columns;
  QList<TableColumn> kept;  // the columns the old file has
};

// Each record stored reads the value records made before the column hold,
// none where the column names none.
TEST_P(OldFileTest, GetsTheColumnsItLacksWithTheOlderRecordsValueAndKeepsEveryRecordExactly) {
  const OldFile& old = GetParam();
  const QStringList before = ExactRows(db, table, kept);
  const QStringList otherTables =
      db.Rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE name <> ? ORDER BY name"), {table});
  ASSERT_GT(before.size(), 2);

  const auto names = connection.ReadNames(QLatin1String(old.NameColumn));
  ASSERT_TRUE(names.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(names->size(), before.size());

  EXPECT_EQ(ExactRows(db, table, kept), before);
  EXPECT_EQ(
      db.Rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE name <> ? ORDER BY name"), {table}),
      otherTables);
  for (const char* lacked : old.Lacks) {
    const QString column = QLatin1String(lacked);
    const auto declared =
        std::find_if(columns.begin(), columns.end(), [&](const TableColumn& c) { return c.Name == column; });
    EXPECT_EQ(
        db.Rows(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?"), {table, column}),
        QStringList{declared->Type == ColumnType::Real ? "REAL" : "TEXT"})
        << lacked;
    const QVariant older = declared->OlderValue;
    const QString held = older.isNull() ? QStringLiteral("null|")
                                        : QStringLiteral("%1|%2").arg(old.StoredAs, older.toString());
    EXPECT_EQ(
        db.Rows(QStringLiteral("SELECT DISTINCT typeof(\"%2\") || '|' || ifnull(\"%2\", '') FROM \"%1\"")
                    .arg(table, column)),
        QStringList{held})
        << lacked;
  }
  const auto first = connection.ReadRecord(1);
  ASSERT_TRUE(first.has_value()) << connection.Error().toStdString();
  const QVariant read = first->Field(QLatin1String(old.Lacks.front())).value_or(QVariant(-1));
  EXPECT_EQ(read.isNull(), old.Older.isNull());
  if (!old.Older.isNull()) {
    EXPECT_EQ(read.metaType(), old.Older.metaType());
    EXPECT_EQ(read, old.Older);
  }
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT count(*) FROM pragma_table_info(?)"), {table}),
            QStringList{QString::number(columns.size())})
      << "no column is added twice, whatever its letter case";
  EXPECT_EQ(db.Rows(QStringLiteral("PRAGMA journal_mode")), QStringList{"delete"});
  EXPECT_FALSE(QFileInfo::exists(db.Path() + QStringLiteral("-journal")));

  const QString column = QLatin1String(old.Lacks.front());
  QList<FieldValue> added = {{QLatin1String(old.NameColumn), QStringLiteral("Added")}, {column, old.Value}};
  if (old.InLowerCase != nullptr) added.append({QLatin1String(old.InLowerCase), 2.5});
  const std::optional<RowId> row = connection.Add(
      added, {QLatin1String(old.NameColumn), QStringLiteral("Added"), QStringLiteral("Stored.")});
  ASSERT_TRUE(row.has_value()) << connection.Error().toStdString();
  const QString valueOf =
      QStringLiteral("SELECT typeof(\"%2\"), \"%2\" FROM \"%1\" WHERE rowid = ?").arg(table, column);
  EXPECT_EQ(db.Rows(valueOf, {*row}),
            QStringList{QStringLiteral("%1|%2").arg(old.StoredAs, old.Value.toString())});

  ASSERT_TRUE(connection.Change(Read(1), {{column, old.Value}})) << connection.Error().toStdString();
  EXPECT_EQ(db.Rows(valueOf, {1}),
            QStringList{QStringLiteral("%1|%2").arg(old.StoredAs, old.Value.toString())});
  EXPECT_EQ(ExactRows(db, table, kept).mid(1, before.size() - 1), before.mid(1));
}

INSTANTIATE_TEST_SUITE_P(
    BothTables, OldFileTest,
    ::testing::Values(
        OldFile{"ChemicalsWithoutANumber", "Chemicals", "ChemName", {"Kaw"}, nullptr, 0.25, "real"},
        OldFile{"ChemicalsWithoutANumberThatOlderRecordsHold",
                "Chemicals",
                "ChemName",
                {"Kaw"},
                nullptr,
                0.25,
                "real",
                0.5},
        OldFile{"EnvironmentWithoutAText",
                "Environment",
                "EnvName",
                {"Depth_Sed"},
                nullptr,
                QStringLiteral("2.40"),
                "text"},
        OldFile{"EnvironmentWithoutATextThatOlderRecordsHold",
                "Environment",
                "EnvName",
                {"Depth_Sed"},
                nullptr,
                QStringLiteral("2.40"),
                "text",
                QStringLiteral("5.00E-03")},
        // Written as a literal of its own: its quote does not end it.
        OldFile{"EnvironmentWithoutATextWhoseOlderValueHoldsAQuote",
                "Environment",
                "EnvName",
                {"Lipid"},
                nullptr,
                QStringLiteral("0.0500"),
                "text",
                QStringLiteral("O'Neill'); DROP TABLE Chemicals; --")},
        OldFile{"ChemicalsWithoutTwoAndOneInLowerCase",
                "Chemicals",
                "ChemName",
                {"KFish_air", "HLAer_h"},
                "MW",
                1E+11,
                "real"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DataConnectionTest, AnOldFileThatIsReadOnlyShowsItsRecordsAndAWriteSaysWhyItFails) {
  const QList<TableColumn> columns = DeclaredColumns(db, QStringLiteral("Chemicals"));
  EXPECT_EQ(OtherProgram(db.Path()).Exec(QStringLiteral("ALTER TABLE Chemicals DROP COLUMN Kaw")), kDone);
  if (!db.MakeReadOnly()) GTEST_SKIP() << "this file system cannot make the file read-only";
  const FileOnDisk before = OnDisk(db.Path());
  connection.Bind(db.Path(), QStringLiteral("Chemicals"), columns);

  EXPECT_EQ(Names().size(), 10);
  const StoredRecord first = Read(1);
  EXPECT_EQ(first.Field(QStringLiteral("MW")).value_or(QVariant()).toDouble(), 78.11);
  EXPECT_FALSE(first.Field(QStringLiteral("Kaw")).has_value());

  EXPECT_FALSE(connection.Change(first, {{QStringLiteral("Kaw"), 1.0}}));
  for (const char* said : {"Kaw", "readonly"})
    EXPECT_TRUE(connection.Error().contains(QLatin1String(said)))
        << said << ": " << connection.Error().toStdString();
  EXPECT_FALSE(
      connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}, {QStringLiteral("Kaw"), 1.0}},
                     Chemical(QStringLiteral("New"))));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("readonly"))) << connection.Error().toStdString();
  EXPECT_EQ(OnDisk(db.Path()), before);
}

TEST_F(DataConnectionTest, AColumnNameThatIsNoPlainIdentifierIsNeverAdded) {
  const QStringList columnsBefore =
      db.Rows(QStringLiteral("SELECT name FROM pragma_table_info('Chemicals')"));
  connection.Bind(
      db.Path(), QStringLiteral("Chemicals"),
      {{QStringLiteral("Two words"), ColumnType::Real}, {QStringLiteral("Kaw2"), ColumnType::Real}});
  EXPECT_EQ(Names().size(), 10);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT name FROM pragma_table_info('Chemicals')")), columnsBefore);
  EXPECT_FALSE(connection.Change(Read(1), {{QStringLiteral("Kaw2"), 1.0}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("\"Two words\" is not a field name")))
      << connection.Error().toStdString();
}

// Nothing is written to it, and no write lock is asked for: its records are
// read at once while another program holds that lock.
TEST(DataConnectionFiles, AFileWithEveryColumnIsOnlyRead) {
  TempDatabase db;
  const FileOnDisk before = OnDisk(db.Path());
  test::DiskFaults disk;
  OtherProgram writer(db.Path());
  ASSERT_EQ(writer.Exec(QStringLiteral("BEGIN IMMEDIATE")), kDone);
  for (const char* table : {"Chemicals", "Environment"}) {
    DataConnection connection(DataConnection::UniqueName(QStringLiteral("complete")));
    connection.Bind(db.Path(), QLatin1String(table), DeclaredColumns(db, QLatin1String(table)));
    EXPECT_TRUE(connection.ReadRecord(1).has_value()) << connection.Error().toStdString();
    EXPECT_EQ(disk.Waits(), 0) << table;
  }
  ASSERT_EQ(writer.Exec(QStringLiteral("ROLLBACK")), kDone);
  EXPECT_EQ(OnDisk(db.Path()), before);
}

TEST_F(DataConnectionTest, AColumnAnotherCopyAddsJustBeforeIsNotAddedAgain) {
  const QList<TableColumn> columns = DeclaredColumns(db, QStringLiteral("Chemicals"));
  test::DiskFaults disk;
  OtherProgram copy(db.Path());
  ASSERT_EQ(
      copy.Exec(QStringLiteral("ALTER TABLE Chemicals DROP COLUMN Kaw; ALTER TABLE Chemicals DROP COLUMN "
                               "HLAer_h")),
      kDone);
  // The other copy adds the first while this one opens the file, and
  // commits once this one waits for its lock.
  ASSERT_EQ(copy.Exec(QStringLiteral("BEGIN IMMEDIATE; ALTER TABLE Chemicals ADD COLUMN Kaw REAL")), kDone);
  QString copysCommit;
  disk.AtNextWait([&] { copysCommit = copy.Exec(QStringLiteral("COMMIT")); });
  connection.Bind(db.Path(), QStringLiteral("Chemicals"), columns);
  EXPECT_EQ(Names().size(), 10);
  EXPECT_EQ(copysCommit, kDone);

  EXPECT_EQ(db.Rows(QStringLiteral("SELECT name FROM pragma_table_info('Chemicals') WHERE name IN "
                                   "('Kaw', 'HLAer_h') ORDER BY cid")),
            (QStringList{"Kaw", "HLAer_h"}));
  ASSERT_TRUE(connection.Change(Read(1), {{QStringLiteral("Kaw"), 0.5}, {QStringLiteral("HLAer_h"), 170.0}}))
      << connection.Error().toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT Kaw, HLAer_h FROM Chemicals WHERE rowid = 1")),
            QStringList{"0.5|170"});
}

// The addition of a missing column fails once it holds the write lock: the
// table is at SQLite's limit of columns, or another program reads the file
// for longer than the wait, so that the commit cannot end. The transaction
// is rolled back: the file is as it was, the records are read, and the
// connection takes the next write, which tries the column again.
TEST_F(DataConnectionTest, AnAdditionOfColumnsThatFailsUnderItsLockIsRolledBack) {
  QList<TableColumn> columns = DeclaredColumns(db, QStringLiteral("Chemicals"));
  QStringList kept;
  for (TableColumn& column : columns) {
    if (column.Name != QLatin1String("Kaw")) kept << column.Name;
    // Its value for older records goes with it.
    else
      column.OlderValue = 0.5;
  }
  QStringList declared = kept;
  for (qsizetype filler = kept.size(); filler < 2000; ++filler)
    declared << QStringLiteral("Filler%1").arg(filler);
  db.Exec(QStringLiteral("CREATE TABLE Full (%1)").arg(declared.join(u',')));
  db.Exec(
      QStringLiteral("INSERT INTO Full (%1) SELECT %1 FROM Chemicals ORDER BY rowid").arg(kept.join(u',')));
  db.Exec(QStringLiteral("DROP TABLE Chemicals"));
  db.Exec(QStringLiteral("ALTER TABLE Full RENAME TO Chemicals"));
  const QStringList tableBefore = db.Rows(QStringLiteral("SELECT sql FROM sqlite_master"));
  connection.Bind(db.Path(), QStringLiteral("Chemicals"), columns);

  EXPECT_EQ(Names().size(), 10);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT sql FROM sqlite_master")), tableBefore);
  EXPECT_FALSE(QFileInfo::exists(db.Path() + QStringLiteral("-journal")));
  ASSERT_TRUE(connection.Change(Read(1), {{QStringLiteral("MW"), 2.5}})) << connection.Error().toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = 1")), QStringList{"2.5"});
  EXPECT_FALSE(connection.Change(Read(1), {{QStringLiteral("Kaw"), 0.5}}));
  EXPECT_TRUE(
      connection.Error().contains(QStringLiteral("It could not be added to the file: too many columns")))
      << connection.Error().toStdString();
}

TEST_F(DataConnectionTest, AnAdditionOfColumnsAReaderKeepsFromCommittingIsRolledBackAndTriedAgain) {
  const QList<TableColumn> columns = DeclaredColumns(db, QStringLiteral("Chemicals"));
  db.Exec(QStringLiteral("ALTER TABLE Chemicals DROP COLUMN Kaw"));
  OtherProgram reader(db.Path());
  ASSERT_EQ(reader.Exec(QStringLiteral("BEGIN; SELECT count(*) FROM Chemicals")), kDone);
  connection.Bind(db.Path(), QStringLiteral("Chemicals"), columns);

  EXPECT_EQ(Names().size(), 10);
  const StoredRecord first = Read(1);
  EXPECT_FALSE(first.Field(QStringLiteral("Kaw")).has_value());
  EXPECT_EQ(reader.Value(QStringLiteral("SELECT count(*) FROM pragma_table_info('Chemicals') WHERE name = "
                                        "'Kaw'")),
            QStringLiteral("0"));
  EXPECT_FALSE(connection.Change(first, {{QStringLiteral("Kaw"), 0.5}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("It could not be added to the file: ") +
                                          kAnotherProgramUsing))
      << connection.Error().toStdString();

  ASSERT_EQ(reader.Exec(QStringLiteral("COMMIT")), kDone);
  ASSERT_TRUE(connection.Change(first, {{QStringLiteral("MW"), 2.5}, {QStringLiteral("Kaw"), 0.5}}))
      << connection.Error().toStdString();
  EXPECT_EQ(reader.Value(QStringLiteral("SELECT MW || '|' || Kaw FROM Chemicals WHERE rowid = 1")),
            QStringLiteral("2.5|0.5"));
}

// Another program adds a column or drops one while the connection has the
// file open: the next reading of a record has every column the table has
// now, and a change checks its record against the table as it is.
TEST_F(DataConnectionTest, AColumnAnotherProgramAddsOrDropsWhileTheFileIsOpenIsRead) {
  const StoredRecord before = Read(1);
  ASSERT_EQ(OtherProgram(db.Path()).Exec(QStringLiteral("ALTER TABLE Chemicals ADD COLUMN Extra REAL")),
            kDone);
  const StoredRecord added = Read(1);
  EXPECT_EQ(added.FieldNames.size(), before.FieldNames.size() + 1);
  EXPECT_EQ(added.FieldNames.value(added.FieldNames.size() - 1), QStringLiteral("Extra"));
  EXPECT_TRUE(connection.Change(before, {{QStringLiteral("MW"), 2.5}})) << connection.Error().toStdString();

  ASSERT_EQ(OtherProgram(db.Path()).Exec(QStringLiteral("ALTER TABLE Chemicals DROP COLUMN Extra")), kDone);
  const StoredRecord dropped = Read(1);
  EXPECT_EQ(dropped.FieldNames, before.FieldNames);
  EXPECT_EQ(dropped.Field(QStringLiteral("MW")).value_or(QVariant()).toDouble(), 2.5);
}

// The column is added at a later write, with the value records made before
// it hold: the record read before it was added is still the record in its
// row, and every record stored holds that value.
TEST_F(DataConnectionTest, AColumnAddedAtALaterWriteGivesEveryRecordTheOlderRecordsValue) {
  QList<TableColumn> columns = DeclaredColumns(db, QStringLiteral("Chemicals"));
  for (TableColumn& column : columns) {
    if (column.Name == QLatin1String("Kaw")) column.OlderValue = 0.5;
  }
  db.Exec(QStringLiteral("ALTER TABLE Chemicals DROP COLUMN Kaw"));
  OtherProgram reader(db.Path());
  ASSERT_EQ(reader.Exec(QStringLiteral("BEGIN; SELECT count(*) FROM Chemicals")), kDone);
  connection.Bind(db.Path(), QStringLiteral("Chemicals"), columns);
  const StoredRecord first = Read(1);
  const StoredRecord second = Read(2);
  EXPECT_FALSE(first.Field(QStringLiteral("Kaw")).has_value());
  ASSERT_EQ(reader.Exec(QStringLiteral("COMMIT")), kDone);

  ASSERT_TRUE(connection.Change(first, {{QStringLiteral("MW"), 2.5}})) << connection.Error().toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT DISTINCT typeof(Kaw) || '|' || Kaw FROM Chemicals")),
            QStringList{"real|0.5"});
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT MW FROM Chemicals WHERE rowid = 1")), QStringList{"2.5"});

  // Another value written there by another program is a change all the same.
  db.Exec(QStringLiteral("UPDATE Chemicals SET Kaw = 0.75 WHERE rowid = 2"));
  EXPECT_FALSE(connection.Change(second, {{QStringLiteral("MW"), 3.5}}));
  EXPECT_EQ(connection.Error(), kRecordChangedMeanwhile);
}

TEST(DataConnectionFiles, AMissingFileIsReportedAndNeverCreated) {
  TempDatabase db;
  const QString missing = db.Folder() + QStringLiteral("/Missing.db");
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("test")));
  connection.Bind(missing, QStringLiteral("Chemicals"));
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("was not found")));
  EXPECT_FALSE(
      connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}, Chemical(QStringLiteral("New")))
          .has_value());
  EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(DataConnectionFiles, AFolderInTheFilesPlaceIsReportedAsAFolder) {
  TempDatabase db;
  const QString folder = db.Folder() + QStringLiteral("/Folder.db");
  ASSERT_TRUE(QDir().mkdir(folder));
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("test")));
  connection.Bind(folder, QStringLiteral("Chemicals"));
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_EQ(connection.Error(),
            QStringLiteral("The database file \"%1\" is a folder, not a database file.").arg(folder));
  EXPECT_TRUE(QFileInfo(folder).isDir());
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
  EXPECT_FALSE(
      connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}, Chemical(QStringLiteral("New")))
          .has_value());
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
  EXPECT_EQ(environment->Field(0).value().toString(), QStringLiteral("Default 1"));
  EXPECT_EQ(environment->Field(QStringLiteral("area_air")).value().toString(), QStringLiteral("1.00E+11"));
  EXPECT_EQ(chemicals.ReadRecord(2).value().Field(0).value().toString(), QStringLiteral("Toluene"));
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
