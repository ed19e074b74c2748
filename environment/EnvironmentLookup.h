#pragma once
// The reads of the "Environment" table behind the editor's requests: the
// names with the row of each, the record that a name stands for, and what the
// editor shows after a request. A read that fails says so, with the reason in
// the connection's Error(); it is never taken for "not stored".

#include <QList>
#include <QString>
#include <optional>

#include "platform/DataConnection.h"

namespace kestrin {

// What one search of the table gave.
struct EnvironmentLookup {
  // False when the table could not be read.
  bool Read = false;
  // The record found; none when the table holds no record of the name.
  std::optional<StoredRecord> Record;
};

// The names of every record in table order, with their rows.
std::optional<QList<StoredName>> ReadEnvironmentNames(DataConnection& data);

// The record that name stands for (RowForName), shown being the row of the
// record the editor shows; with Qt::CaseSensitive only a record of exactly
// that name.
EnvironmentLookup FindEnvironment(DataConnection& data, const QString& name, Qt::CaseSensitivity sensitivity,
                                  std::optional<RowId> shown = std::nullopt);

// What an environment window shows after a database request: the names of
// the table and one record.
struct EnvironmentReload {
  QList<StoredName> Names;
  std::optional<StoredRecord> Record;
};

// The names and the record in row, or the first record when row is none;
// none, with the connection's Error() set, when either cannot be read.
std::optional<EnvironmentReload> ReadEnvironmentReload(DataConnection& data, std::optional<RowId> row);

// Reports a request that the table refused: what could not be done, and the
// database's reason.
void ReportEnvironmentDatabaseFault(const DataConnection& data, const QString& what);

// The text of the field at position (0 to 39) of a record; empty for a field
// without a value or one the table does not have.
QString StoredText(const StoredRecord& record, int position);

}  // namespace kestrin
