/*
 * Reads chemicals from the table in a given database file and turns stored values into texts or
 * numbers. ReadNames and ReadRecord each bind the connection to the file before they read, so a
 * caller need not do so. SearchName builds on ReadNames: it looks for the name's row in the list
 * and then reads that row.
 */
#include "chemical/ChemicalsTable.h"

#include <cstdio>

#include "model/NumberText.h"

namespace kestrin::chemicals {

QString NegligibleText() { return QString::fromStdString(FormatNumber(kNegligibleHalfLife)); }

std::optional<QString> StoredText(const std::optional<QVariant>& value) {
  if (!value || value->isNull()) return std::nullopt;
  switch (value->typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
      const double number = value->toDouble();
      // 15 digits as every plain double text; the rare value that needs more
      // to read back unchanged gets 17, so an unedited record stays unchanged.
      std::string text = PlainDouble(number);
      if (Val(text) != number) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17G", number);
        text = buffer;
      }
      return QString::fromStdString(text);
    }
    default:
      return value->toString();
  }
}

std::optional<double> StoredNumber(const std::optional<QVariant>& value) {
  if (!value || value->isNull()) return std::nullopt;
  if (value->typeId() == QMetaType::QString) return Val(value->toString().toStdString());
  return value->toDouble();
}

std::optional<QString> NameOf(const StoredRecord& record) {
  // The name is taken by position, so it must be the record's first field.
  const auto name = record.Field(0);
  if (!name || name->isNull()) return std::nullopt;
  return name->toString();
}

void Bind(DataConnection& table, const std::string& databaseFile) {
  table.Bind(QString::fromStdString(databaseFile), kTableName);
}

std::optional<QList<StoredName>> ReadNames(DataConnection& table, const std::string& databaseFile) {
  Bind(table, databaseFile);
  return table.ReadNames(kNameField);
}

std::optional<StoredRecord> ReadRecord(DataConnection& table, const std::string& databaseFile, RowId row) {
  Bind(table, databaseFile);
  return table.ReadRecord(row);
}

// Three outcomes are told apart: a failure gives no record but the connection's error, an unknown
// name leaves both empty, and a match gives the record with an empty error.
NameSearch SearchName(DataConnection& table, const std::string& databaseFile, const QString& name,
                      std::optional<RowId> recordOnShow) {
  const auto names = ReadNames(table, databaseFile);
  if (!names) return {std::nullopt, table.Error()};
  const auto row = RowForName(*names, name, recordOnShow, Qt::CaseInsensitive);
  if (!row) return {};
  // ReadNames has already bound the connection. The read can still fail, for instance when the
  // record was deleted after the names were read, and that is reported as an error, not as an
  // unknown name.
  auto record = table.ReadRecord(*row);
  if (!record) return {std::nullopt, table.Error()};
  return {std::move(record), QString()};
}

}  // namespace kestrin::chemicals
