#include "environment/EnvironmentStore.h"

#include "common/Messages.h"
#include "environment/EnvironmentRecord.h"
#include "platform/MessageBoxes.h"

namespace kestrin {
namespace {

// The bound values of a write: every field's column and its text.
QList<FieldValue> BoundValues(const EnvironmentDraft& texts) {
  QList<FieldValue> values;
  for (const EnvironmentFieldEntry& entry : kEnvironmentFields)
    values.append({EnvironmentColumn(entry.Id), texts[entry.Id]});
  return values;
}

}  // namespace

EnvironmentStore::EnvironmentStore(DataConnection& connection, std::function<QString()> databaseFile)
    : store_(connection, EnvironmentTable(), EnvironmentColumn(EnvironmentField::Name),
             std::move(databaseFile)) {}

StoreResult<RowId> EnvironmentStore::Add(const EnvironmentDraft& shown) {
  return store_.Add(BoundValues(TextsToStore(shown)));
}

StoreResult<RowId> EnvironmentStore::StillThere(const StoredRecord& stored) {
  const auto now = store_.Read(stored.Row);
  if (!now) return StoreResult<RowId>::Failed(now.Failure());
  if (!SameEnvironmentName(StoredFieldText(*now, EnvironmentField::Name),
                           StoredFieldText(stored, EnvironmentField::Name)))
    return StoreResult<RowId>::Failed(QStringLiteral("The record is no longer in the table."));
  return stored.Row;
}

StoreResult<RowId> EnvironmentStore::Change(const StoredRecord& stored, const EnvironmentDraft& shown) {
  if (auto there = StillThere(stored); !there) return there;
  return store_.Change(stored.Row, BoundValues(TextsToStore(shown)));
}

StoreResult<RowId> EnvironmentStore::Remove(const StoredRecord& stored) {
  if (auto there = StillThere(stored); !there) return there;
  return store_.Remove(stored.Row);
}

void ReportEnvironmentDatabaseFault(const QString& what, const QString& reason) {
  ShowMessage(what + QStringLiteral("\r\n") + reason, messages::StyleExclamation,
              QStringLiteral("Environment Database"));
}

}  // namespace kestrin
