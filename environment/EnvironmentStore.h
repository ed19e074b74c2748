#pragma once
// The "Environment" table as the environment windows keep it: the store of
// common/RecordStore over the table and its name field, whose writes take
// what a window shows and bind the texts the field table stores of it. Every
// call returns its result or the reason it failed; a failed read is never
// taken for "not stored".

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "common/EnvironmentSnapshot.h"
#include "common/RecordStore.h"
#include "platform/DataConnection.h"

namespace kestrin {

// A search of the table: the record found, or none when no record bears the
// name.
using EnvironmentSearch = StoreResult<std::optional<StoredRecord>>;

class EnvironmentStore {
 public:
  // databaseFile names the file each call works on.
  EnvironmentStore(DataConnection& connection, std::function<QString()> databaseFile);

  StoreResult<QList<StoredName>> Names() { return store_.Names(); }
  StoreResult<StoredRecord> Read(RowId row) { return store_.Read(row); }
  // The record that name stands for (RowForName), onShow being the row of
  // the record the editor shows; with Qt::CaseSensitive only a record of
  // exactly that name.
  EnvironmentSearch Search(const QString& name, Qt::CaseSensitivity sensitivity,
                           std::optional<RowId> onShow = std::nullopt) {
    return store_.Search(name, sensitivity, onShow);
  }

  // The writes, of the texts the table stores of what a window shows
  // (TextsToStore). A change or a removal acts on the row of the record
  // found, and only while that row still holds a record of its name: a row
  // that holds another name now (a file replaced or rewritten by another
  // program) is not the record the user chose.
  StoreResult<RowId> Add(const EnvironmentDraft& shown);
  StoreResult<RowId> Change(const StoredRecord& stored, const EnvironmentDraft& shown);
  StoreResult<RowId> Remove(const StoredRecord& stored);

  // The names and the record in rowToShow, or the first record when there is
  // no row to show; a row that is gone fails the reload.
  StoreResult<StoreReload> Reload(std::optional<RowId> rowToShow) {
    return store_.Reload(rowToShow, RecordStore::MissingRow::Fails);
  }

 private:
  StoreResult<RowId> StillThere(const StoredRecord& stored);

  RecordStore store_;
};

// Reports a request that the table refused: what could not be done, and the
// database's reason.
void ReportEnvironmentDatabaseFault(const QString& what, const QString& reason);

}  // namespace kestrin
