/*
 * Answers the environment windows' reads in two steps: the stored names with their rows come
 * first, then the record in one of those rows. A step that fails ends the read with an empty
 * result, so a caller can tell a failed read from a name that is not stored.
 */
#include "environment/EnvironmentLookup.h"

#include "common/Messages.h"
#include "environment/EnvironmentRecord.h"
#include "platform/MessageBoxes.h"

namespace kestrin {

namespace {

EnvironmentLookup ReadRow(DataConnection& data, std::optional<RowId> row) {
  // No row means that the names were read and none matched, which is an answer and not a failure.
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

std::optional<EnvironmentReload> ReadEnvironmentReload(DataConnection& data, std::optional<RowId> row) {
  EnvironmentReload reload;
  auto names = ReadEnvironmentNames(data);
  if (!names) return std::nullopt;
  reload.Names = std::move(*names);
  // In an empty table row stays none, and the reload succeeds with no names and no record.
  if (!row && !reload.Names.isEmpty()) row = reload.Names.first().Row;
  if (row) {
    reload.Record = data.ReadRecord(*row);
    if (!reload.Record) return std::nullopt;
  }
  return reload;
}

void ReportEnvironmentDatabaseFault(const DataConnection& data, const QString& what) {
  ShowMessage(what + QStringLiteral("\r\n") + data.Error(), messages::StyleExclamation,
              QStringLiteral("Environment Database"));
}

QString StoredText(const StoredRecord& record, int position) {
  return record.Field(EnvironmentFields()[position]).value_or(QVariant()).toString();
}

}  // namespace kestrin
