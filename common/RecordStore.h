#pragma once
// One table of the database file as an editor keeps it: the names with the
// row of each, one record by its row, a search by name, and the writes. Every
// call binds the connection to the database file as it is named at that
// moment, and returns its result or the reason it failed; a failed read is
// never taken for an answer ("not stored", "no record").
//
// Both editors carry out a confirmed request the same way:
//
//   const StoreResult<RowId> written = store.Add(fields);   // or Change, Remove
//   if (!written) { report written.Failure(); keep what the user typed; }
//   const StoreResult<StoreReload> shown = store.Reload(*written);
//   if (!shown) { report shown.Failure(); keep the list and the values; }

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

#include "platform/DataConnection.h"

namespace kestrin {

// A value, or the reason it could not be had.
template <class T>
class StoreResult {
 public:
  // Implicit, so that a call returns its value as it stands.
  StoreResult(T value) : value_(std::move(value)) {}
  static StoreResult Failed(QString reason) { return StoreResult(std::move(reason)); }

  explicit operator bool() const { return value_.has_value(); }
  const T& operator*() const& { return *value_; }
  T& operator*() & { return *value_; }
  T&& operator*() && { return std::move(*value_); }
  const T* operator->() const { return &*value_; }
  T* operator->() { return &*value_; }
  // Why the call failed; empty on success.
  const QString& Failure() const { return failure_; }

 private:
  explicit StoreResult(QString reason) : failure_(std::move(reason)) {}

  std::optional<T> value_;
  QString failure_;
};

// What an editor shows after a request: the names of the table in table
// order, and the record to show (none when the table is empty).
struct StoreReload {
  QList<StoredName> Names;
  std::optional<StoredRecord> Record;
};

class RecordStore {
 public:
  // table and nameField are the program's own identifiers; databaseFile
  // names the file each call works on.
  RecordStore(DataConnection& connection, QString table, QString nameField,
              std::function<QString()> databaseFile);

  StoreResult<QList<StoredName>> Names();
  // The record in row; a failure when it cannot be read or is gone.
  StoreResult<StoredRecord> Read(RowId row);

  // The record that a name stands for (RowForName, letter case as given),
  // onShow being the row of the record the editor shows; nullopt when no
  // record bears the name.
  StoreResult<std::optional<StoredRecord>> Search(const QString& name, Qt::CaseSensitivity sensitivity,
                                                  std::optional<RowId> onShow = std::nullopt);

  // Writes, each in one transaction: nothing is written on failure. Add
  // gives the new record's row, Change and Remove the row they acted on.
  StoreResult<RowId> Add(const QList<FieldValue>& fields);
  StoreResult<RowId> Change(RowId row, const QList<FieldValue>& fields);
  StoreResult<RowId> Remove(RowId row);

  // What the row to show becomes when it is no longer listed.
  enum class MissingRow {
    ShowFirst,  // the first record is shown instead
    Fails,      // the reload fails, as a read of that row would
  };
  // The names and the record in rowToShow, or the first record when there is
  // no row to show.
  StoreResult<StoreReload> Reload(std::optional<RowId> rowToShow, MissingRow missing = MissingRow::ShowFirst);

  DataConnection& Connection() { return connection_; }

 private:
  void Bind();

  DataConnection& connection_;
  QString table_;
  QString nameField_;
  std::function<QString()> databaseFile_;
};

}  // namespace kestrin
