#pragma once
// The "Environment" table as the environment windows keep it: the common
// store of a draft's table (common/RecordStore.h), whose writes take what a
// window shows and bind the texts the field table stores of it. Every call
// returns its result or the reason it failed; a failed read is never taken
// for "not stored".

#include <QList>
#include <QString>

#include "common/EnvironmentSnapshot.h"
#include "common/RecordStore.h"
#include "platform/DataConnection.h"

namespace kestrin {

struct SaveConflictWords;

// The "Environment" table as its store sees it: a write stores the texts of
// environments::TextsToStore.
struct EnvironmentRecords {
  using Draft = EnvironmentDraft;
  static QString Table();
  static QString NameColumn();
  static QList<TableColumn> Columns();
  static QString NameStored();
  static QString NameOf(const EnvironmentDraft& draft) { return draft[EnvironmentField::Name]; }
  static void SetName(EnvironmentDraft& draft, const QString& name) { draft[EnvironmentField::Name] = name; }
  static QList<FieldValue> BoundValues(const EnvironmentDraft& shown);
  // What the save-conflict dialog of an environment says and is named.
  static SaveConflictWords ConflictWords();
};

using EnvironmentStore = DraftStore<EnvironmentRecords>;

}  // namespace kestrin
