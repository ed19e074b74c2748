#include "environment/EnvironmentLookup.h"

#include <algorithm>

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
  if (shown) {
    const auto stored = std::find_if(names->cbegin(), names->cend(),
                                     [&](const StoredName& candidate) { return candidate.Row == *shown; });
    if (stored != names->cend() && FirstRowNamed({*stored}, name, sensitivity)) return ReadRow(data, shown);
  }
  return ReadRow(data, FirstRowNamed(*names, name, sensitivity));
}

QString StoredText(const StoredRecord& record, int position) {
  return record.Field(EnvironmentFields()[position]).value_or(QVariant()).toString();
}

}  // namespace kestrin
