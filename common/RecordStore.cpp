#include "common/RecordStore.h"

#include <algorithm>

namespace kestrin {

RecordStore::RecordStore(DataConnection& connection, QString table, QString nameField,
                         std::function<QString()> databaseFile)
    : connection_(connection),
      table_(std::move(table)),
      nameField_(std::move(nameField)),
      databaseFile_(std::move(databaseFile)) {}

void RecordStore::Bind() { connection_.Bind(databaseFile_(), table_); }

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

StoreResult<std::optional<StoredRecord>> RecordStore::Search(const QString& name,
                                                             Qt::CaseSensitivity sensitivity,
                                                             std::optional<RowId> onShow) {
  using Found = StoreResult<std::optional<StoredRecord>>;
  Bind();
  const auto names = connection_.ReadNamesLike(nameField_, name, sensitivity);
  if (!names) return Found::Failed(connection_.Error());
  const std::optional<RowId> row = RowForName(*names, name, onShow, sensitivity);
  if (!row) return std::optional<StoredRecord>();
  auto record = Read(*row);
  if (!record) return Found::Failed(record.Failure());
  return std::optional<StoredRecord>(std::move(*record));
}

StoreResult<RowId> RecordStore::Add(const QList<FieldValue>& fields) {
  Bind();
  const std::optional<RowId> row = connection_.Add(fields);
  if (!row) return StoreResult<RowId>::Failed(connection_.Error());
  return *row;
}

StoreResult<RowId> RecordStore::Change(RowId row, const QList<FieldValue>& fields) {
  Bind();
  if (!connection_.Change(row, fields)) return StoreResult<RowId>::Failed(connection_.Error());
  return row;
}

StoreResult<RowId> RecordStore::Remove(RowId row) {
  Bind();
  if (!connection_.Remove(row)) return StoreResult<RowId>::Failed(connection_.Error());
  return row;
}

StoreResult<StoreReload> RecordStore::Reload(std::optional<RowId> rowToShow, MissingRow missing) {
  auto names = Names();
  if (!names) return StoreResult<StoreReload>::Failed(names.Failure());
  StoreReload reload{std::move(*names), std::nullopt};
  const bool listed =
      rowToShow && std::any_of(reload.Names.cbegin(), reload.Names.cend(),
                               [&](const StoredName& name) { return name.Row == *rowToShow; });
  const bool showAsked = rowToShow && (listed || missing == MissingRow::Fails);
  if (!showAsked && reload.Names.isEmpty()) return reload;
  auto record = Read(showAsked ? *rowToShow : reload.Names.first().Row);
  if (!record) return StoreResult<StoreReload>::Failed(record.Failure());
  reload.Record = std::move(*record);
  return reload;
}

}  // namespace kestrin
