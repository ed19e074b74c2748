#include "chemical/ChemicalsTable.h"

#include <cstdio>

#include "model/NumberText.h"
#include "platform/DataConnection.h"

namespace kestrin::chemicals {

QString NegligibleText() { return QString::fromStdString(Module2::FormatNumber(kNegligibleHalfLife)); }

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

std::optional<QString> CurrentName(const DataConnection& table) {
  const auto name = table.Field(0);
  if (!name || name->isNull()) return std::nullopt;
  return name->toString();
}

namespace {

template <typename Equal>
bool FindFirst(DataConnection& table, Equal equal) {
  for (table.MoveFirst(); !table.Eof(); table.MoveNext()) {
    const auto name = CurrentName(table);
    if (name && equal(*name)) return true;
  }
  return false;
}

}  // namespace

bool FindIgnoringCase(DataConnection& table, const QString& name) {
  const QString wanted = name.toLower();
  return FindFirst(table, [&](const QString& stored) { return stored.toLower() == wanted; });
}

bool FindExactly(DataConnection& table, const QString& name) {
  return FindFirst(table, [&](const QString& stored) { return stored == name; });
}

bool BindAndRequery(DataConnection& table, const std::string& databaseFile) {
  table.Bind(QString::fromStdString(databaseFile), kTableName);
  return table.Requery();
}

}  // namespace kestrin::chemicals
