#pragma once
// One table of the database file as an editor keeps it, over a connection
// of its own: the names with the row of each, one record by its row, a
// search by name, and the writes. Every call binds the connection to the
// database file as it is named at that moment, and returns its result or the
// reason it failed; a failed read is never taken for an answer ("not
// stored", "no record").
//
// A change or a removal acts on the row of the record the user chose, and
// only while that row still holds exactly that record: a row that another
// program changed, emptied or gave to another record (a file replaced,
// compacted or rewritten) is not that record, and the write fails. An
// addition fails while any record bears its name, letter case ignored.
// Each checks in its own write transaction. A later read of a row (the
// reload after a write, a confirmation read again) shows the record it
// expects only: when the row holds another, the record is looked for again
// by its exact name, and when none bears that name the read fails.
//
// DraftStore<Record> is the store of one record's table as its windows use
// it: the writes take a draft and bind the values the record's field table
// gives. Both editors carry out a confirmed request through it the same way
// (common/RecordEditorFlow.h).

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

#include "common/DatabaseRequest.h"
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

// What a pick from the name list found: the picked entry's record; or, when
// its row no longer holds a record of that name (the table changed behind
// the list), the names read again and the first record of exactly that
// name, none when no record bears it.
struct StorePick {
  std::optional<StoredRecord> Record;
  std::optional<QList<StoredName>> NamesReadAgain;
};

// What a later read of a row expects to find there: a record named Name
// exactly that Holds accepts (the values a write stored, or the record as it
// was read before).
struct ExpectedRecord {
  RowId Row = 0;
  QString Name;
  std::function<bool(const StoredRecord&)> Holds;
};

// Whether a record holds the values a write bound: each field's stored value
// has the text of the value bound. The text of a number is its shortest exact
// form, so that equal texts are equal numbers.
bool HoldsValues(const StoredRecord& record, const QList<FieldValue>& fields);

// A confirmed request carried out: the reason its write failed (nothing was
// written), or the table as the request left it (the record added or
// changed, the stored record after a deletion from the simulation, the first
// record after a deletion from the table), or the reason the table could
// not be read again after the write.
struct CarriedOut {
  QString WriteFailure;
  std::optional<StoreResult<StoreReload>> Shown;  // none when the write failed
  // The error the disk reported at the commit of a write that took place all
  // the same; empty otherwise.
  QString DiskError = QString();
};

// A search of a table: the record found, or none when no record bears the
// name.
using SearchResult = StoreResult<std::optional<StoredRecord>>;

class RecordStore {
 public:
  // connectionName: unique among the connections alive at the same time;
  // table and nameField are the program's own identifiers; columns are the
  // columns the table is to have, given to a file that lacks some when it
  // is opened; databaseFile names the file each call works on; nameStored
  // is what an addition says when its name is stored already.
  RecordStore(const QString& connectionName, QString table, QString nameField, QList<TableColumn> columns,
              std::function<QString()> databaseFile, QString nameStored);

  StoreResult<QList<StoredName>> Names();
  // The record in row; a failure when it cannot be read or is gone.
  StoreResult<StoredRecord> Read(RowId row);
  // The record expected in its row, or else the first record of its exact
  // name that holds what is expected, or else the row's or the first record
  // that bears that name; kRecordNoLongerInTable when no record bears it.
  StoreResult<StoredRecord> ReadExpected(const ExpectedRecord& expected);
  // What a later read expects of a record read before: that very record.
  ExpectedRecord Unchanged(const StoredRecord& read) const;

  // The record that a name stands for (RowForName, letter case as given),
  // onShow being the row of the record the editor shows; nullopt when no
  // record bears the name.
  SearchResult Search(const QString& name, Qt::CaseSensitivity sensitivity,
                      std::optional<RowId> onShow = std::nullopt);
  // The record of the list's entry name, listed in row.
  StoreResult<StorePick> ReadPick(RowId row, const QString& name);

  // Writes, each in one transaction: nothing is written on failure. Add
  // gives the new record's row, named name, Change and Remove the row of the
  // record read, which must still hold exactly that record.
  StoreResult<RowId> Add(const QString& name, const QList<FieldValue>& fields);
  StoreResult<RowId> Change(const StoredRecord& read, const QList<FieldValue>& fields);
  StoreResult<RowId> Remove(const StoredRecord& read);

  // The names and the record expected (ReadExpected), or the first record
  // when none is expected (none for an empty table).
  StoreResult<StoreReload> Reload(const std::optional<ExpectedRecord>& toShow);

  // The name a record holds; empty for none.
  QString NameOf(const StoredRecord& record) const;

  // The error the disk reported at the commit of the last write, which took
  // place all the same; empty otherwise.
  const QString& DiskError() const { return connection_.Warning(); }

 private:
  void Bind();

  DataConnection connection_;
  QString table_;
  QString nameField_;
  QList<TableColumn> columns_;
  std::function<QString()> databaseFile_;
  QString nameStored_;
};

// What a store needs of its record (ChemicalRecords, EnvironmentRecords):
//   using Draft = ...;                                  what a window holds
//   static QString Table(), NameColumn();
//   static QList<TableColumn> Columns();                 every column it keeps
//   static QString NameOf(const Draft&);
//   static void SetName(Draft&, const QString&);         a rename's new name
//   static QList<FieldValue> BoundValues(const Draft&);  what a write binds
//   static QString NameStored();   an addition's refusal of a name another
//                                  program stored since the search
template <class Record>
class DraftStore {
 public:
  using Draft = typename Record::Draft;

  DraftStore(const QString& connectionName, std::function<QString()> databaseFile)
      : records_(connectionName, Record::Table(), Record::NameColumn(), Record::Columns(),
                 std::move(databaseFile), Record::NameStored()) {}

  StoreResult<QList<StoredName>> Names() { return records_.Names(); }
  StoreResult<StoredRecord> Read(RowId row) { return records_.Read(row); }
  // A record read before, read again: a confirmation's preview.
  StoreResult<StoredRecord> ReadAgain(const StoredRecord& read) {
    return records_.ReadExpected(records_.Unchanged(read));
  }
  SearchResult Search(const QString& name, Qt::CaseSensitivity sensitivity,
                      std::optional<RowId> onShow = std::nullopt) {
    return records_.Search(name, sensitivity, onShow);
  }

  StoreResult<RowId> Add(const Draft& draft) {
    return records_.Add(Record::NameOf(draft), Record::BoundValues(draft));
  }
  StoreResult<RowId> Change(const StoredRecord& read, const Draft& draft) {
    return records_.Change(read, Record::BoundValues(draft));
  }
  StoreResult<RowId> Remove(const StoredRecord& read) { return records_.Remove(read); }
  StoreResult<StoreReload> Reload(const std::optional<ExpectedRecord>& toShow) {
    return records_.Reload(toShow);
  }
  StoreResult<StorePick> ReadPick(RowId row, const QString& name) { return records_.ReadPick(row, name); }
  QString NameOf(const StoredRecord& record) const { return records_.NameOf(record); }

  // The reload shows the record written (the values bound, under their
  // name), the stored record as the request found it after a deletion from
  // the simulation, or the first record after a deletion from the table.
  CarriedOut CarryOut(const RecordRequest<Draft>& request) {
    const QString& missing = kRecordNoLongerInTable;
    std::optional<ExpectedRecord> toShow;
    if (request.Stored) toShow = records_.Unchanged(*request.Stored);
    std::optional<StoreResult<RowId>> written;
    switch (request.Kind) {
      case DatabaseRequest::Add:
      case DatabaseRequest::Rename:
        written = Add(request.Values);
        break;
      case DatabaseRequest::Change:
        written =
            request.Stored ? Change(*request.Stored, request.Values) : StoreResult<RowId>::Failed(missing);
        break;
      case DatabaseRequest::DeleteFromDatabase:
        written = request.Stored ? Remove(*request.Stored) : StoreResult<RowId>::Failed(missing);
        toShow.reset();
        break;
      case DatabaseRequest::DeleteFromSimulation:
        break;
      case DatabaseRequest::Save:
        return {};
    }
    if (written && !*written) return {written->Failure(), std::nullopt};
    if (written && request.Kind != DatabaseRequest::DeleteFromDatabase) {
      toShow = ExpectedRecord{**written, Record::NameOf(request.Values),
                              [bound = Record::BoundValues(request.Values)](const StoredRecord& stored) {
                                return HoldsValues(stored, bound);
                              }};
    }
    // Taken before the reload, whose reads clear it.
    const QString diskError = written ? records_.DiskError() : QString();
    return {QString(), Reload(toShow), diskError};
  }

 private:
  RecordStore records_;
};

}  // namespace kestrin
