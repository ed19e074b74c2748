#pragma once
// The reads of the "Environment" table behind the editor's requests: the
// names with the row of each, and the record that a name stands for. A read
// that fails says so, with the reason in the connection's Error(); it is
// never taken for "not stored".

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

// The text of the field at position (0 to 39) of a record; empty for a field
// without a value or one the table does not have.
QString StoredText(const StoredRecord& record, int position);

}  // namespace kestrin
