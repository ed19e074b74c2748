// The database the build makes beside the program: made where there is none,
// made again after the script changed while nobody has written to it, and
// kept, with a word of it, once it has been written to or while a write is
// under way.

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/BuiltDatabase.h"

namespace kestrin {
namespace {

const QByteArray kScript =
    "CREATE TABLE \"Things\" (\"Name\" TEXT, \"Mass\" REAL);\n"
    "INSERT INTO \"Things\" VALUES ('Stone', 2.5);\n";
// The same table with a column added, as a change of the shipped script adds one.
const QByteArray kScriptWithColumn =
    "CREATE TABLE \"Things\" (\"Name\" TEXT, \"Mass\" REAL, \"Colour\" TEXT);\n"
    "INSERT INTO \"Things\" VALUES ('Stone', 2.5, 'grey');\n";

class BuiltDatabaseTest : public ::testing::Test {
 protected:
  QString Script() const { return folder_.filePath(QStringLiteral("Things.sql")); }
  QString Database() const { return folder_.filePath(QStringLiteral("DataFile/Things.db")); }

  void WriteScript(const QByteArray& text) {
    QFile file(Script());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }

  BuiltDatabaseOutcome Update() {
    QString error;
    const BuiltDatabaseOutcome outcome = UpdateBuiltDatabase(Script(), Database(), error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return outcome;
  }

  // Runs statements on the database file as the program would, and returns
  // what the last one read (its first column, row by row).
  QStringList Run(const QStringList& statements) {
    QStringList read;
    {
      QSqlDatabase db =
          QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("BuiltDatabaseTest"));
      db.setDatabaseName(Database());
      EXPECT_TRUE(db.open());
      for (const QString& statement : statements) {
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        read.clear();
        while (query.next()) read << query.value(0).toString();
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("BuiltDatabaseTest"));
    return read;
  }

  // A file's bytes, read without opening it as a database (which would roll
  // back a journal beside it).
  static QByteArray ReadBytes(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
  }

  QStringList Columns() { return Run({QStringLiteral("SELECT name FROM pragma_table_info('Things')")}); }

  QTemporaryDir folder_;
};

TEST_F(BuiltDatabaseTest, MadeWhereThereIsNoneAndLeftWhileTheScriptStaysTheSame) {
  WriteScript(kScript);
  EXPECT_EQ(Update(), BuiltDatabaseOutcome::Made);
  EXPECT_EQ(Columns(), (QStringList{"Name", "Mass"}));
  EXPECT_TRUE(QFile::exists(BuiltDatabaseStamp(Database())));

  // Read, and written to afterwards: the same script leaves it as it is.
  Run({QStringLiteral("INSERT INTO \"Things\" VALUES ('Feather', 0.01)")});
  EXPECT_EQ(Update(), BuiltDatabaseOutcome::UpToDate);
  EXPECT_EQ(Run({QStringLiteral("SELECT \"Name\" FROM \"Things\"")}), (QStringList{"Stone", "Feather"}));
}

TEST_F(BuiltDatabaseTest, MadeAgainWhenTheScriptChangedAndNobodyWroteToIt) {
  WriteScript(kScript);
  ASSERT_EQ(Update(), BuiltDatabaseOutcome::Made);
  // The program opened and read it, which writes nothing.
  EXPECT_EQ(Run({QStringLiteral("SELECT \"Name\" FROM \"Things\"")}), QStringList{"Stone"});

  WriteScript(kScriptWithColumn);
  EXPECT_EQ(Update(), BuiltDatabaseOutcome::MadeAgain);
  EXPECT_EQ(Columns(), (QStringList{"Name", "Mass", "Colour"}));
  // The stamp is the new file's: the next change of the script makes it again.
  WriteScript(kScript);
  EXPECT_EQ(Update(), BuiltDatabaseOutcome::MadeAgain);
  EXPECT_EQ(Columns(), (QStringList{"Name", "Mass"}));
}

TEST_F(BuiltDatabaseTest, KeptWhenWrittenToSinceTheBuildMadeIt) {
  WriteScript(kScript);
  ASSERT_EQ(Update(), BuiltDatabaseOutcome::Made);
  Run({QStringLiteral("INSERT INTO \"Things\" VALUES ('Feather', 0.01)")});

  WriteScript(kScriptWithColumn);
  EXPECT_EQ(Update(), BuiltDatabaseOutcome::KeptWritten);
  EXPECT_EQ(Columns(), (QStringList{"Name", "Mass"}));
  EXPECT_EQ(Run({QStringLiteral("SELECT \"Name\" FROM \"Things\"")}), (QStringList{"Stone", "Feather"}));
  // Every build says so again while the file stays as it is.
  EXPECT_EQ(Update(), BuiltDatabaseOutcome::KeptWritten);
}

// A write cut short leaves the file's old pages in its rollback journal,
// which the next connection puts back: while the journal lies beside it, the
// file is not the one the build made, whatever its bytes, and making it again
// would throw away what the journal restores.
TEST_F(BuiltDatabaseTest, KeptByteForByteWithItsJournalWhileARollbackJournalLiesBesideIt) {
  WriteScript(kScript);
  ASSERT_EQ(Update(), BuiltDatabaseOutcome::Made);
  const QByteArray made = ReadBytes(Database());
  const QString journal = Database() + QStringLiteral("-journal");
  const QByteArray journalBytes = QByteArrayLiteral("the old pages of a write cut short");
  {
    QFile file(journal);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(journalBytes);
  }

  WriteScript(kScriptWithColumn);
  EXPECT_EQ(Update(), BuiltDatabaseOutcome::KeptWritten);
  EXPECT_TRUE(ReadBytes(Database()) == made) << "the file was changed";
  EXPECT_EQ(ReadBytes(journal).toStdString(), journalBytes.toStdString());
}

TEST_F(BuiltDatabaseTest, AFileTheBuildDidNotMakeIsKept) {
  WriteScript(kScript);
  ASSERT_EQ(Update(), BuiltDatabaseOutcome::Made);
  // A database put there by hand, as the build of an older program left it.
  ASSERT_TRUE(QFile::remove(BuiltDatabaseStamp(Database())));
  EXPECT_EQ(Update(), BuiltDatabaseOutcome::UpToDate);

  WriteScript(kScriptWithColumn);
  EXPECT_EQ(Update(), BuiltDatabaseOutcome::KeptWritten);
  EXPECT_EQ(Columns(), (QStringList{"Name", "Mass"}));
}

}  // namespace
}  // namespace kestrin
