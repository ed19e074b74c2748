#include "chemical/ChemicalStore.h"

#include "chemical/ChemicalsTable.h"

namespace kestrin {

QString ChemicalRecords::Table() { return chemicals::kTableName; }

QString ChemicalRecords::NameColumn() { return chemicals::kNameField; }

QList<FieldValue> ChemicalRecords::BoundValues(const ChemicalDraft& draft) {
  return chemicals::BoundValues(draft);
}

}  // namespace kestrin
