// The store of one table: every call follows the file named at that moment,
// returns its result or the database's reason, a change or removal acts only
// on a row that still holds the record read, an addition only under a name
// not stored, and a reload shows the row asked for or the first record, and
// fails for a row that is gone.

#include "common/RecordStore.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/DataConnectionTempDb.h"
#include "support/ListEnds.h"
#include "support/OtherProgram.h"

namespace kestrin {
namespace {

using testing::TempDatabase;

class RecordStoreTest : public ::testing::Test {
 protected:
  RowId RowOf(const QString& name) {
    return db.Rows(QStringLiteral("SELECT rowid FROM Chemicals WHERE ChemName = ?"), {name})
        .value(0)
        .toLongLong();
  }

  TempDatabase db;
  QString file = db.Path();
  RecordStore store{DataConnection::UniqueName(QStringLiteral("store")),
                    QStringLiteral("Chemicals"),
                    QStringLiteral("ChemName"),
                    {},
                    [this] { return file; },
                    QStringLiteral("Stored already.")};
};

TEST_F(RecordStoreTest, AWriteGivesItsRowAndTheReloadShowsIt) {
  const StoreResult<RowId> added =
      store.Add(QStringLiteral("Added"),
                {{QStringLiteral("ChemName"), QStringLiteral("Added")}, {QStringLiteral("Type"), 1}});
  ASSERT_TRUE(added) << added.Failure().toStdString();
  EXPECT_EQ(*added, RowOf(QStringLiteral("Added")));

  const StoreResult<StoreReload> shown =
      store.Reload(ExpectedRecord{*added, QStringLiteral("Added"), [](const StoredRecord&) { return true; }});
  ASSERT_TRUE(shown && shown->Record) << shown.Failure().toStdString();
  EXPECT_EQ(test::LastOf(shown->Names).Name, QStringLiteral("Added"));
  EXPECT_EQ(shown->Record->Row, *added);

  ASSERT_TRUE(store.Remove(*shown->Record));
  EXPECT_FALSE(store.Reload(store.Unchanged(*shown->Record))) << "a row that is gone is not shown as another";
  const StoreResult<StoreReload> first = store.Reload(std::nullopt);
  ASSERT_TRUE(first && first->Record) << first.Failure().toStdString();
  EXPECT_EQ(first->Record->Row, test::FirstOf(first->Names).Row);
}

TEST_F(RecordStoreTest, ASearchTellsNotStoredFromUnreadable) {
  const auto benzene = store.Search(QStringLiteral("BENZENE"), Qt::CaseInsensitive);
  ASSERT_TRUE(benzene);
  EXPECT_EQ((*benzene)->Row, RowOf(QStringLiteral("Benzene")));
  EXPECT_FALSE(store.Search(QStringLiteral("BENZENE"), Qt::CaseSensitive)->has_value());

  file = db.Folder() + QStringLiteral("/missing.db");
  const auto unreadable = store.Search(QStringLiteral("Benzene"), Qt::CaseInsensitive);
  EXPECT_FALSE(unreadable);
  EXPECT_FALSE(unreadable.Failure().isEmpty());
}

TEST_F(RecordStoreTest, AFailedWriteNamesTheReasonAndWritesNothing) {
  const QStringList before = db.Rows(QStringLiteral("SELECT * FROM Chemicals"));
  struct Case {
    const char* what;
    std::function<StoreResult<RowId>()> write;
  };
  const StoreResult<StoredRecord> read = store.Read(RowOf(QStringLiteral("Benzene")));
  ASSERT_TRUE(read) << read.Failure().toStdString();
  const StoredRecord& benzene = *read;
  StoredRecord gone = benzene;
  gone.Row = 99999;
  StoredRecord otherName = benzene;
  otherName.Row = RowOf(QStringLiteral("Toluene"));
  const Case cases[] = {
      {"add an unknown field",
       [&] {
         return store.Add(QStringLiteral("New"), {{QStringLiteral("NoSuchField"), 1}});
       }},
      {"add a name stored in another letter case",
       [&] {
         return store.Add(QStringLiteral("BENZENE"),
                          {{QStringLiteral("ChemName"), QStringLiteral("BENZENE")}});
       }},
      {"change a row that is gone",
       [&] {
         return store.Change(gone, {{QStringLiteral("MW"), 1.0}});
       }},
      {"remove a row that is gone", [&] { return store.Remove(gone); }},
      {"change a row that holds another record now",
       [&] {
         return store.Change(otherName, {{QStringLiteral("MW"), 1.0}});
       }},
      {"remove a row that holds another record now", [&] { return store.Remove(otherName); }},
  };
  for (const Case& c : cases) {
    const StoreResult<RowId> written = c.write();
    EXPECT_FALSE(written) << c.what;
    EXPECT_FALSE(written.Failure().isEmpty()) << c.what;
  }
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT * FROM Chemicals")), before);
}

// Another program compacts the file between a write and its reload: the row
// written then holds the next record. The reload shows the record written,
// found again by its name, or fails once no record bears that name; it never
// shows the record that took the row.
TEST_F(RecordStoreTest, AReloadAfterACompactionShowsTheRecordWrittenOrNone) {
  const StoreResult<StoredRecord> read = store.Read(RowOf(QStringLiteral("Toluene")));
  ASSERT_TRUE(read) << read.Failure().toStdString();
  const QList<FieldValue> bound = {{QStringLiteral("ChemName"), QStringLiteral("Toluene")},
                                   {QStringLiteral("MW"), 93.5}};
  const StoreResult<RowId> written = store.Change(*read, bound);
  ASSERT_TRUE(written) << written.Failure().toStdString();
  const ExpectedRecord expected{*written, QStringLiteral("Toluene"),
                                [&bound](const StoredRecord& stored) { return HoldsValues(stored, bound); }};
  db.Exec(QStringLiteral("DELETE FROM Chemicals WHERE ChemName = 'Benzene'"));
  db.Exec(QStringLiteral("VACUUM"));
  ASSERT_NE(RowOf(QStringLiteral("Toluene")), *written);

  const StoreResult<StoreReload> shown = store.Reload(expected);
  ASSERT_TRUE(shown && shown->Record) << shown.Failure().toStdString();
  EXPECT_EQ(shown->Record->Row, RowOf(QStringLiteral("Toluene")));
  EXPECT_EQ(store.NameOf(*shown->Record), QStringLiteral("Toluene"));
  EXPECT_EQ(shown->Record->Field(QStringLiteral("MW"))->toDouble(), 93.5);

  db.Exec(QStringLiteral("DELETE FROM Chemicals WHERE ChemName = 'Toluene'"));
  const StoreResult<StoreReload> gone = store.Reload(expected);
  EXPECT_FALSE(gone);
  EXPECT_EQ(gone.Failure(), kRecordNoLongerInTable);
}

// A file made before a column of the record, copied over the one the store
// has open (a restored backup): the next call gives it that column, and the
// write of the column that failed before takes place.
TEST_F(RecordStoreTest, AnOlderFileCopiedOverTheOpenOneGetsItsMissingColumnAtTheNextCall) {
  RecordStore kept{
      DataConnection::UniqueName(QStringLiteral("kept")),
      QStringLiteral("Chemicals"),
      QStringLiteral("ChemName"),
      {{QStringLiteral("ChemName"), ColumnType::Text}, {QStringLiteral("Kaw"), ColumnType::Real}},
      [this] { return file; },
      QStringLiteral("Stored already.")};
  ASSERT_TRUE(kept.Names());
  TempDatabase older;
  older.Exec(QStringLiteral("ALTER TABLE Chemicals DROP COLUMN Kaw"));
  older.Exec(QStringLiteral("UPDATE Chemicals SET ChemName = 'Restored' WHERE rowid = 1"));
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QFile::copy(older.Path(), file));

  const StoreResult<StoredRecord> read = kept.Read(1);
  ASSERT_TRUE(read) << read.Failure().toStdString();
  EXPECT_EQ(kept.NameOf(*read), QStringLiteral("Restored"));
  EXPECT_TRUE(read->Field(QStringLiteral("Kaw")).value_or(QVariant(1)).isNull());
  const StoreResult<RowId> written = kept.Change(*read, {{QStringLiteral("Kaw"), 0.5}});
  ASSERT_TRUE(written) << written.Failure().toStdString();
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT ChemName, Kaw FROM Chemicals WHERE rowid = 1")),
            QStringList{"Restored|0.5"});
  EXPECT_EQ(db.ChemicalNames().size(), 10);
}

// A record read while its file could not take the column it lacks (another
// program kept reading it) is still the record in its row once a later write has
// added the column, with the value that records made before it hold, even
// where that write itself is refused.
TEST_F(RecordStoreTest, ARecordReadBeforeItsColumnWasAddedIsItselfOnceTheColumnHoldsTheOlderRecordsValue) {
  RecordStore kept{
      DataConnection::UniqueName(QStringLiteral("kept")),
      QStringLiteral("Chemicals"),
      QStringLiteral("ChemName"),
      {{QStringLiteral("ChemName"), ColumnType::Text}, {QStringLiteral("Kaw"), ColumnType::Real, 0.25}},
      [this] { return file; },
      QStringLiteral("Stored already.")};
  db.Exec(QStringLiteral("ALTER TABLE Chemicals DROP COLUMN Kaw"));
  test::OtherProgram reader(db.Path());
  ASSERT_EQ(reader.Exec(QStringLiteral("BEGIN; SELECT count(*) FROM Chemicals")), test::kDone);
  const StoreResult<StoredRecord> read = kept.Read(1);
  ASSERT_EQ(reader.Exec(QStringLiteral("COMMIT")), test::kDone);
  ASSERT_TRUE(read) << read.Failure().toStdString();
  EXPECT_FALSE(read->Field(QStringLiteral("Kaw")).has_value());

  const StoreResult<RowId> refused =
      kept.Add(QStringLiteral("Benzene"), {{QStringLiteral("ChemName"), QStringLiteral("Benzene")}});
  EXPECT_EQ(refused.Failure(), QStringLiteral("Stored already."));
  EXPECT_EQ(db.Rows(QStringLiteral("SELECT DISTINCT typeof(Kaw) || '|' || Kaw FROM Chemicals")),
            QStringList{"real|0.25"});

  const StoreResult<StoredRecord> again = kept.ReadExpected(kept.Unchanged(*read));
  ASSERT_TRUE(again) << again.Failure().toStdString();
  EXPECT_EQ(again->Row, 1);
  EXPECT_EQ(again->Field(QStringLiteral("Kaw")).value_or(QVariant()), QVariant(0.25));
}

}  // namespace
}  // namespace kestrin
