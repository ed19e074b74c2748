#include "chemical/ChemicalStore.h"

#include "chemical/ChemicalRecord.h"
#include "common/Messages.h"

namespace kestrin {

QString ChemicalRecords::Table() { return chemicals::kTableName; }

QString ChemicalRecords::NameColumn() { return chemicals::kNameField; }

QList<TableColumn> ChemicalRecords::Columns() { return chemicals::Columns(); }

QString ChemicalRecords::NameStored() { return messages::MsgChemExists; }

QList<FieldValue> ChemicalRecords::BoundValues(const ChemicalDraft& draft) {
  return chemicals::BoundValues(draft);
}

}  // namespace kestrin
