#include "environment/EnvironmentLookup.h"

#include "environment/EnvironmentRecord.h"

namespace kestrin {

namespace {

EnvironmentLookup ReadRow(DataConnection& data, std::optional<RowId> row) {
  if (!row) return {.Read = true, .Record = std::nullopt};
  auto record = data.ReadRecord(*row);
  if (!record) return {};
  return {.Read = true, .Record = std::move(record)};
}

}  // namespace

std::optional<QList<StoredName>> ReadEnvironmentNames(DataConnection& data) {
  return data.ReadNames(EnvironmentFields()[0]);
}

EnvironmentLookup FindEnvironment(DataConnection& data, const QString& name, Qt::CaseSensitivity sensitivity,
                                  std::optional<RowId> shown) {
  const auto names = ReadEnvironmentNames(data);
  if (!names) return {};
  return ReadRow(data, RowForName(*names, name, shown, sensitivity));
}

QString StoredText(const StoredRecord& record, int position) {
  return record.Field(EnvironmentFields()[position]).value_or(QVariant()).toString();
}

}  // namespace kestrin
