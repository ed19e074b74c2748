/*
 * Turns requests on one table into calls on its connection, and a missing answer into a failure
 * that carries the connection's error. Names and full records come from separate reads, so the
 * table can change in between. ReadExpected and ReadPick therefore compare the name in the record
 * itself before they accept a row.
 */
#include "common/RecordStore.h"

#include <algorithm>

namespace kestrin {

// A field the record lacks counts as a mismatch, and an empty list of fields matches any record.
bool HoldsValues(const StoredRecord& record, const QList<FieldValue>& fields) {
  return std::all_of(fields.begin(), fields.end(), [&record](const FieldValue& field) {
    const std::optional<QVariant> stored = record.Field(field.Name);
    return stored && stored->toString() == field.Value.toString();
  });
}

RecordStore::RecordStore(const QString& connectionName, QString table, QString nameField,
                         QList<TableColumn> columns, std::function<QString()> databaseFile,
                         QString nameStored)
    : connection_(connectionName),
      table_(std::move(table)),
      nameField_(std::move(nameField)),
      columns_(std::move(columns)),
      databaseFile_(std::move(databaseFile)),
      nameStored_(std::move(nameStored)) {}

QString RecordStore::NameOf(const StoredRecord& record) const {
  return record.Field(nameField_).value_or(QVariant()).toString();
}

// Comes before the calls on the connection: the file's name is asked for afresh here, so a change
// of file takes effect.
void RecordStore::Bind() { connection_.Bind(databaseFile_(), table_, columns_); }

StoreResult<QList<StoredName>> RecordStore::Names() {
  Bind();
  auto names = connection_.ReadNames(nameField_);
  if (!names) return StoreResult<QList<StoredName>>::Failed(connection_.Error());
  return std::move(*names);
}

StoreResult<StoredRecord> RecordStore::Read(RowId row) {
  Bind();
  auto record = connection_.ReadRecord(row);
  if (!record) return StoreResult<StoredRecord>::Failed(connection_.Error());
  return std::move(*record);
}

SearchResult RecordStore::Search(const QString& name, Qt::CaseSensitivity sensitivity,
                                 std::optional<RowId> onShow) {
  using Found = SearchResult;
  Bind();
  const auto names = connection_.ReadNamesLike(nameField_, name, sensitivity);
  if (!names) return Found::Failed(connection_.Error());
  const std::optional<RowId> row = RowForName(*names, name, onShow, sensitivity);
  // An empty optional is a success: no record bears the name. A row gone between the two reads is
  // a failure instead.
  if (!row) return std::optional<StoredRecord>();
  auto record = Read(*row);
  if (!record) return Found::Failed(record.Failure());
  return std::optional<StoredRecord>(std::move(*record));
}

ExpectedRecord RecordStore::Unchanged(const StoredRecord& read) const {
  // The predicate holds its own copies of the record and the columns, so it doesn't depend on the
  // caller's record or this store staying alive.
  return {read.Row, NameOf(read),
          [read, columns = columns_](const StoredRecord& now) { return SameRecord(read, now, columns); }};
}

StoreResult<StoredRecord> RecordStore::ReadExpected(const ExpectedRecord& expected) {
  using Found = StoreResult<StoredRecord>;
  auto inRow = Read(expected.Row);
  // Of the failures, only a vanished row leads on to the search by name; another one says nothing
  // about the record and goes back as it is.
  if (!inRow && inRow.Failure() != kRecordNoLongerInTable) return inRow;
  if (inRow && expected.Holds(*inRow)) return inRow;
  // The row holds another record, or none: another program changed the
  // table. The records of the name are read one by one, each checked again.
  std::optional<StoredRecord> named;
  // The fallback, ahead of namesakes: if row 7 still bears the name with other values and row 9
  // holds the expected ones, row 9 is returned; if no row holds them, row 7 is.
  if (inRow && NameOf(*inRow) == expected.Name) named = std::move(*inRow);
  Bind();
  const auto names = connection_.ReadNamesLike(nameField_, expected.Name, Qt::CaseSensitive);
  if (!names) return Found::Failed(connection_.Error());
  for (const StoredName& name : *names) {
    if (name.Name != expected.Name || name.Row == expected.Row) continue;
    auto record = Read(name.Row);
    if (!record && record.Failure() != kRecordNoLongerInTable) return record;
    // A record removed or renamed since the names were listed is passed over, not reported.
    if (!record || NameOf(*record) != expected.Name) continue;
    if (expected.Holds(*record)) return record;
    if (!named) named = std::move(*record);
  }
  if (named) return std::move(*named);
  return Found::Failed(kRecordNoLongerInTable);
}

StoreResult<StorePick> RecordStore::ReadPick(RowId row, const QString& name) {
  auto listed = Read(row);
  if (!listed) return StoreResult<StorePick>::Failed(listed.Failure());
  if (NameOf(*listed) == name) return StorePick{std::move(*listed), {}};
  auto names = Names();
  if (!names) return StoreResult<StorePick>::Failed(names.Failure());
  StorePick pick{std::nullopt, std::move(*names)};
  // Searches the very list the caller receives, so the row comes from that list; with no match the
  // names go back without a record.
  if (const auto named = FirstRowNamed(*pick.NamesReadAgain, name, Qt::CaseSensitive)) {
    auto record = Read(*named);
    if (!record) return StoreResult<StorePick>::Failed(record.Failure());
    pick.Record = std::move(*record);
  }
  return pick;
}

StoreResult<RowId> RecordStore::Add(const QString& name, const QList<FieldValue>& fields) {
  Bind();
  const std::optional<RowId> row = connection_.Add(fields, {nameField_, name, nameStored_});
  if (!row) return StoreResult<RowId>::Failed(connection_.Error());
  return *row;
}

StoreResult<RowId> RecordStore::Change(const StoredRecord& read, const QList<FieldValue>& fields) {
  Bind();
  if (!connection_.Change(read, fields)) return StoreResult<RowId>::Failed(connection_.Error());
  return read.Row;
}

StoreResult<RowId> RecordStore::Remove(const StoredRecord& read) {
  Bind();
  if (!connection_.Remove(read)) return StoreResult<RowId>::Failed(connection_.Error());
  return read.Row;
}

StoreResult<StoreReload> RecordStore::Reload(const std::optional<ExpectedRecord>& toShow) {
  auto names = Names();
  if (!names) return StoreResult<StoreReload>::Failed(names.Failure());
  StoreReload reload{std::move(*names), std::nullopt};
  // With nothing expected, an empty table is a success without a record. With a record expected,
  // it goes on to ReadExpected, which then fails with kRecordNoLongerInTable.
  if (!toShow && reload.Names.isEmpty()) return reload;
  auto record = toShow ? ReadExpected(*toShow) : Read(reload.Names.first().Row);
  if (!record) return StoreResult<StoreReload>::Failed(record.Failure());
  reload.Record = std::move(*record);
  return reload;
}

}  // namespace kestrin
