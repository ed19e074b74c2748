// The data connection on a file that another program has shaped: columns
// that hide the names of the row ids, a table of another program's or a view
// under the table's name, a table without row ids; and the two waits and
// additions whose slips no other test sees: the wait for another program's
// lock as long as it is meant to be, and a failed column addition that
// leaves the file as it was.

#include "platform/DataConnection.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <string>

#include "platform/DataConnectionTempDb.h"
#include "support/DiskFaults.h"
#include "support/FileHash.h"
#include "support/OtherProgram.h"

namespace kestrin {
namespace {

using testing::TempDatabase;

using test::Sha256;

NewName Chemical(const QString& name) {
  return {QStringLiteral("ChemName"), name, QStringLiteral("The name is stored already.")};
}

// When another program declares the columns: before the program opens the
// file, or while it has it open.
enum class Declared { BeforeOpening, WhileOpen };

struct HiddenRowIds {
  const char* Name;
  QStringList Columns;
  // The name the test's own queries reach the row ids by.
  const char* TestsRowId;
  Declared When;
};

void PrintTo(const HiddenRowIds& hidden, std::ostream* os) { *os << hidden.Name; }

class HiddenRowIdTest : public ::testing::TestWithParam<HiddenRowIds> {
 protected:
  void Declare() {
    QStringList statements;
    // Every record holds 1 in each: a statement that read the column for the
    // row id would take them all for row 1.
    for (const QString& column : GetParam().Columns)
      statements << QStringLiteral("ALTER TABLE Chemicals ADD COLUMN %1 INTEGER DEFAULT 1").arg(column);
    test::ByAnotherProgram(db.Path(), statements);
  }
  QStringList Rows() {
    return db.Rows(QStringLiteral("SELECT %1, ChemName, MW FROM Chemicals ORDER BY %1")
                       .arg(QLatin1String(GetParam().TestsRowId)));
  }
  RowId RowOf(const QString& name) {
    return db
        .Rows(QStringLiteral("SELECT %1 FROM Chemicals WHERE ChemName = ?")
                  .arg(QLatin1String(GetParam().TestsRowId)),
              {name})
        .value(0)
        .toLongLong();
  }

  TempDatabase db;
  DataConnection connection{DataConnection::UniqueName(QStringLiteral("hidden"))};
};

TEST_P(HiddenRowIdTest, EveryRequestByRowReachesTheOneRecordItNames) {
  connection.Bind(db.Path(), QStringLiteral("Chemicals"));
  if (GetParam().When == Declared::BeforeOpening) Declare();
  ASSERT_TRUE(connection.ReadNames(QStringLiteral("ChemName")).has_value())
      << connection.Error().toStdString();
  if (GetParam().When == Declared::WhileOpen) Declare();

  const auto names = connection.ReadNames(QStringLiteral("ChemName"));
  ASSERT_TRUE(names.has_value()) << connection.Error().toStdString();
  QStringList listed;
  for (const StoredName& name : *names) listed << QStringLiteral("%1|%2").arg(name.Row).arg(*name.Name);
  QStringList stored;
  for (const QString& row : Rows()) stored << row.section(u'|', 0, 1);
  EXPECT_EQ(listed, stored);

  const RowId benzeneRow = RowOf(QStringLiteral("Benzene"));
  const std::optional<StoredRecord> benzene = connection.ReadRecord(benzeneRow);
  ASSERT_TRUE(benzene.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(benzene->Field(QStringLiteral("ChemName")), QVariant(QStringLiteral("Benzene")));

  QStringList expected = Rows();
  ASSERT_TRUE(connection.Change(*benzene, {{QStringLiteral("MW"), 1.5}})) << connection.Error().toStdString();
  for (QString& row : expected) {
    if (row.section(u'|', 1, 1) == QLatin1String("Benzene"))
      row = row.section(u'|', 0, 1) + QStringLiteral("|1.5");
  }
  EXPECT_EQ(Rows(), expected);

  // A change that names no field still touches its row only.
  const std::optional<StoredRecord> changed = connection.ReadRecord(benzeneRow);
  ASSERT_TRUE(changed.has_value()) << connection.Error().toStdString();
  ASSERT_TRUE(connection.Change(*changed, {})) << connection.Error().toStdString();
  EXPECT_EQ(Rows(), expected);

  const std::optional<StoredRecord> toluene = connection.ReadRecord(RowOf(QStringLiteral("Toluene")));
  ASSERT_TRUE(toluene.has_value()) << connection.Error().toStdString();
  ASSERT_TRUE(connection.Remove(*toluene)) << connection.Error().toStdString();
  expected.removeIf([](const QString& row) { return row.section(u'|', 1, 1) == QLatin1String("Toluene"); });
  EXPECT_EQ(Rows(), expected);

  const auto added = connection.Add({{QStringLiteral("ChemName"), QStringLiteral("Anew")}},
                                    Chemical(QStringLiteral("Anew")));
  ASSERT_TRUE(added.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(*added, RowOf(QStringLiteral("Anew")));
}

INSTANTIATE_TEST_SUITE_P(
    AnotherProgram, HiddenRowIdTest,
    ::testing::Values(HiddenRowIds{"RowidBeforeOpening", {"rowid"}, "oid", Declared::BeforeOpening},
                      HiddenRowIds{"RowidWhileOpen", {"rowid"}, "oid", Declared::WhileOpen},
                      HiddenRowIds{"RowidInCapitalsWhileOpen", {"ROWID"}, "oid", Declared::WhileOpen},
                      HiddenRowIds{"UnderscoredWhileOpen", {"_rowid_"}, "rowid", Declared::WhileOpen},
                      HiddenRowIds{"OidBeforeOpening", {"oid"}, "rowid", Declared::BeforeOpening},
                      HiddenRowIds{
                          "RowidAndUnderscoredWhileOpen", {"rowid", "_rowid_"}, "oid", Declared::WhileOpen}),
    [](const auto& info) { return std::string(info.param.Name); });

// A file the program does not work on: each request is refused with the
// message that says why, and the file stays byte for byte as it was.
struct RefusedShape {
  const char* Name;
  QStringList Statements;  // what another program made of the file
  const char* Says;
};

void PrintTo(const RefusedShape& shape, std::ostream* os) { *os << shape.Name; }

class RefusedShapeTest : public ::testing::TestWithParam<RefusedShape> {};

TEST_P(RefusedShapeTest, RefusesEveryRequestSayingWhyAndLeavesTheFileAsItWas) {
  TempDatabase db;
  test::ByAnotherProgram(db.Path(), GetParam().Statements);
  const QByteArray before = Sha256(db.Path());
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("refused")));
  // The program's own columns: a table lacking one marked as every file's is
  // another program's, and a missing one of the others would be added.
  connection.Bind(db.Path(), QStringLiteral("Chemicals"),
                  {{QStringLiteral("ChemName"), ColumnType::Text, {}, true},
                   {QStringLiteral("Type"), ColumnType::Integer, {}, true},
                   {QStringLiteral("NewField"), ColumnType::Real, {}, false}});
  const QString says = QString::fromLatin1(GetParam().Says).replace(QLatin1String("$file"), db.Path());
  const auto refused = [&](const char* request, bool succeeded) {
    EXPECT_FALSE(succeeded) << request;
    EXPECT_TRUE(connection.Error().startsWith(says)) << request << ": " << connection.Error().toStdString();
    EXPECT_TRUE(connection.Error().endsWith(QStringLiteral("Nothing was written to it.")))
        << connection.Error().toStdString();
  };
  refused("names", connection.ReadNames(QStringLiteral("ChemName")).has_value());
  refused("names like",
          connection.ReadNamesLike(QStringLiteral("ChemName"), QStringLiteral("Benzene"), Qt::CaseInsensitive)
              .has_value());
  refused("record", connection.ReadRecord(1).has_value());
  const StoredRecord first{1, {QStringLiteral("ChemName")}, {QStringLiteral("Benzene")}};
  refused(
      "add",
      connection.Add({{QStringLiteral("ChemName"), QStringLiteral("New")}}, Chemical(QStringLiteral("New")))
          .has_value());
  refused("change", connection.Change(first, {{QStringLiteral("ChemName"), QStringLiteral("X")}}));
  refused("remove", connection.Remove(first));
  EXPECT_EQ(Sha256(db.Path()), before);
  EXPECT_FALSE(QFile::exists(db.Path() + QStringLiteral("-journal")));
}

const char* const kNotOurs = "The database file \"$file\" is not a database of this program: ";

INSTANTIATE_TEST_SUITE_P(
    AnotherProgram, RefusedShapeTest,
    ::testing::Values(
        RefusedShape{
            "TableOfAnotherProgram",
            {"DROP TABLE Chemicals", "CREATE TABLE Chemicals (id INTEGER PRIMARY KEY, foo TEXT, bar BLOB)",
             "INSERT INTO Chemicals (foo, bar) VALUES ('Benzene', x'00')"},
            kNotOurs},
        RefusedShape{"TableOfNamesOnly",
                     {"DROP TABLE Chemicals", "CREATE TABLE Chemicals (ChemName TEXT)",
                      "INSERT INTO Chemicals VALUES ('Benzene')"},
                     kNotOurs},
        RefusedShape{"View",
                     {"ALTER TABLE Chemicals RENAME TO Kept",
                      "CREATE VIEW Chemicals AS SELECT ChemName, Type FROM Kept"},
                     "The database file \"$file\" is not a database of this program: its \"Chemicals\" is a "
                     "view, not a table of records."},
        RefusedShape{
            "EveryRowIdsNameDeclared",
            {"ALTER TABLE Chemicals ADD COLUMN rowid INTEGER DEFAULT 1",
             "ALTER TABLE Chemicals ADD COLUMN _rowid_ INTEGER DEFAULT 1",
             "ALTER TABLE Chemicals ADD COLUMN oid INTEGER DEFAULT 1"},
            "The table \"Chemicals\" of the database file \"$file\" has columns named rowid, _rowid_ "
            "and oid, which hide its row ids"},
        RefusedShape{"WithoutRowIds",
                     {"DROP TABLE Chemicals",
                      "CREATE TABLE Chemicals (ChemName TEXT PRIMARY KEY, Type INTEGER) WITHOUT ROWID",
                      "INSERT INTO Chemicals VALUES ('Benzene', 1)"},
                     "The table \"Chemicals\" of the database file \"$file\" has no row ids"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Another program declares all three names while the program has the file
// open: the next request is refused, and writes nothing.
TEST(DataConnectionShape, EveryRowIdsNameDeclaredWhileOpenRefusesTheNextWrite) {
  TempDatabase db;
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("refused")));
  connection.Bind(db.Path(), QStringLiteral("Chemicals"));
  const std::optional<StoredRecord> first = connection.ReadRecord(1);
  ASSERT_TRUE(first.has_value()) << connection.Error().toStdString();
  test::ByAnotherProgram(db.Path(),
                         {QStringLiteral("ALTER TABLE Chemicals ADD COLUMN rowid INTEGER DEFAULT 1"),
                          QStringLiteral("ALTER TABLE Chemicals ADD COLUMN _rowid_ INTEGER DEFAULT 1"),
                          QStringLiteral("ALTER TABLE Chemicals ADD COLUMN oid INTEGER DEFAULT 1")});
  const QByteArray before = Sha256(db.Path());
  EXPECT_FALSE(connection.Change(*first, {{QStringLiteral("MW"), 1.0}}));
  EXPECT_TRUE(connection.Error().contains(QStringLiteral("which hide its row ids")))
      << connection.Error().toStdString();
  EXPECT_EQ(Sha256(db.Path()), before);
}

// A request waits 5 seconds for another program's lock, counted as the
// pauses the connection asks of the file system, not by the clock.
TEST(DataConnectionShape, ARequestWaitsFiveSecondsForAnotherProgramsLockBeforeItGivesUp) {
  test::DiskFaults disk;
  TempDatabase db;
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("waits")));
  connection.Bind(db.Path(), QStringLiteral("Chemicals"));
  const std::optional<StoredRecord> first = connection.ReadRecord(1);
  ASSERT_TRUE(first.has_value()) << connection.Error().toStdString();
  test::OtherProgram other(db.Path());
  ASSERT_EQ(other.Exec(QStringLiteral("BEGIN EXCLUSIVE")), test::kDone);
  constexpr long long kFiveSeconds = 5'000'000;
  const auto waitsFiveSeconds = [&](const char* request, const std::function<bool()>& run) {
    const long long before = disk.WaitedMicroseconds();
    EXPECT_FALSE(run()) << request;
    EXPECT_EQ(disk.WaitedMicroseconds() - before, kFiveSeconds) << request;
    EXPECT_TRUE(connection.Error().contains(kAnotherProgramWriting)) << connection.Error().toStdString();
  };
  waitsFiveSeconds("record", [&] { return connection.ReadRecord(1).has_value(); });
  waitsFiveSeconds("change", [&] { return connection.Change(*first, {{QStringLiteral("MW"), 1.0}}); });
  ASSERT_EQ(other.Exec(QStringLiteral("ROLLBACK")), test::kDone);
}

// Of the columns an older file is given, one cannot be added (the program's
// list names it twice): none of them is, and the file stays as it was, so
// that no file is ever left half given its columns.
TEST(DataConnectionShape, AColumnThatCannotBeAddedLeavesEveryColumnUnadded) {
  TempDatabase db;
  test::ByAnotherProgram(db.Path(), {QStringLiteral("DROP TABLE Chemicals"),
                                     QStringLiteral("CREATE TABLE Chemicals (ChemName TEXT, Type INTEGER)"),
                                     QStringLiteral("INSERT INTO Chemicals VALUES ('Benzene', 1)")});
  const QByteArray before = Sha256(db.Path());
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("older")));
  connection.Bind(db.Path(), QStringLiteral("Chemicals"),
                  {{QStringLiteral("ChemName"), ColumnType::Text, {}, true},
                   {QStringLiteral("Type"), ColumnType::Integer, {}, true},
                   {QStringLiteral("First"), ColumnType::Real},
                   {QStringLiteral("First"), ColumnType::Real},
                   {QStringLiteral("Last"), ColumnType::Real}});
  const auto names = connection.ReadNames(QStringLiteral("ChemName"));
  ASSERT_TRUE(names.has_value()) << connection.Error().toStdString();
  EXPECT_EQ(names->size(), 1);
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT name FROM pragma_table_info('Chemicals')")),
            (QStringList{"ChemName", "Type"}));
  EXPECT_EQ(Sha256(db.Path()), before);
  const std::optional<StoredRecord> benzene = connection.ReadRecord(names->first().Row);
  ASSERT_TRUE(benzene.has_value()) << connection.Error().toStdString();
  EXPECT_FALSE(connection.Change(*benzene, {{QStringLiteral("Last"), 1.0}}));
  EXPECT_TRUE(
      connection.Error().contains(QStringLiteral("It could not be added to the file: duplicate column")))
      << connection.Error().toStdString();
}

// What stands in the database file's place is no file: the message says what
// it is, not that the file was not found.
struct NoFileInPlace {
  const char* Name;
  std::function<bool(const QString& place)> Make;
  const char* Says;
};

void PrintTo(const NoFileInPlace& place, std::ostream* os) { *os << place.Name; }

class NoFileInPlaceTest : public ::testing::TestWithParam<NoFileInPlace> {};

TEST_P(NoFileInPlaceTest, IsNamedForWhatItIs) {
  const QTemporaryDir folder;
  const QString place = folder.filePath(QStringLiteral("Zqdata.db"));
  ASSERT_TRUE(GetParam().Make(place));
  DataConnection connection(DataConnection::UniqueName(QStringLiteral("place")));
  connection.Bind(place, QStringLiteral("Chemicals"));
  EXPECT_FALSE(connection.ReadNames(QStringLiteral("ChemName")).has_value());
  EXPECT_EQ(connection.Error(),
            QStringLiteral("The database file \"%1\" %2").arg(place, QLatin1String(GetParam().Says)));
}

INSTANTIATE_TEST_SUITE_P(
    Places, NoFileInPlaceTest,
    ::testing::Values(
        NoFileInPlace{"Fifo",
                      [](const QString& place) { return ::mkfifo(QFile::encodeName(place), 0600) == 0; },
                      "is a named pipe (FIFO), not a database file."},
        NoFileInPlace{"Device",
                      [](const QString& place) { return QFile::link(QStringLiteral("/dev/null"), place); },
                      "is a device, not a database file."},
        NoFileInPlace{"LoopOfLinks",
                      [](const QString& place) {
                        const QString other = place + QStringLiteral(".other");
                        return QFile::link(place, other) && QFile::link(other, place);
                      },
                      "is a symbolic link that leads round in a loop of links, and to no database file."}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kestrin
