#include "environment/EnvironmentStore.h"

#include "common/Messages.h"
#include "environment/EnvironmentRecord.h"

namespace kestrin {

QString EnvironmentRecords::Table() { return environments::EnvironmentTable(); }

QString EnvironmentRecords::NameColumn() { return environments::EnvironmentColumn(EnvironmentField::Name); }

QList<TableColumn> EnvironmentRecords::Columns() { return environments::Columns(); }

QString EnvironmentRecords::NameStored() { return messages::MsgEnvExists; }

QList<FieldValue> EnvironmentRecords::BoundValues(const EnvironmentDraft& shown) {
  return environments::BoundValues(shown);
}

}  // namespace kestrin
