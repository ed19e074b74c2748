#include "environment/EnvironmentStore.h"

#include "common/Messages.h"
#include "environment/EnvironmentRecord.h"

namespace kestrin {

QString EnvironmentRecords::Table() { return EnvironmentTable(); }

QString EnvironmentRecords::NameColumn() { return EnvironmentColumn(EnvironmentField::Name); }

QString EnvironmentRecords::NameStored() { return messages::MsgEnvExists; }

// Every field's column and the text stored of it.
QList<FieldValue> EnvironmentRecords::BoundValues(const EnvironmentDraft& shown) {
  const EnvironmentDraft stored = TextsToStore(shown);
  QList<FieldValue> values;
  for (const EnvironmentFieldEntry& entry : kEnvironmentFields)
    values.append({EnvironmentColumn(entry.Id), stored[entry.Id]});
  return values;
}

}  // namespace kestrin
