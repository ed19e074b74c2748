#include "chemical/ChemicalStore.h"

#include "chemical/ChemicalsTable.h"

namespace kestrin {

ChemicalStore::ChemicalStore(const QString& connectionName, std::function<QString()> databaseFile)
    : connection_(connectionName),
      records_(connection_, chemicals::kTableName, chemicals::kNameField, std::move(databaseFile)) {}

StoreResult<std::optional<StoredRecord>> ChemicalStore::Search(const QString& name,
                                                               std::optional<RowId> onShow) {
  return records_.Search(name, Qt::CaseInsensitive, onShow);
}

StoreResult<RowId> ChemicalStore::Add(const ChemicalDraft& values) {
  return records_.Add(chemicals::BoundValues(values));
}

StoreResult<RowId> ChemicalStore::Change(RowId row, const ChemicalDraft& values) {
  return records_.Change(row, chemicals::BoundValues(values));
}

}  // namespace kestrin
