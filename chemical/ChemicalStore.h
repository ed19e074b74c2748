#pragma once
// The chemical windows' store of the "Chemicals" table: the common store of
// a draft's table (common/RecordStore.h), whose writes bind the values the
// field table gives of a chemical draft. Each call returns its result or the
// database's reason.

#include <QList>
#include <QString>

#include <optional>

#include "common/ChemicalSnapshot.h"
#include "common/DatabaseRequest.h"
#include "common/RecordStore.h"
#include "platform/DataConnection.h"

namespace kestrin {

struct SaveConflictWords;

// The "Chemicals" table as its store sees it.
struct ChemicalRecords {
  using Draft = ChemicalDraft;
  static QString Table();
  static QString NameColumn();
  static QList<TableColumn> Columns();
  static QString NameStored();
  static QString NameOf(const ChemicalDraft& draft) { return draft.Name; }
  static void SetName(ChemicalDraft& draft, const QString& name) { draft.Name = name; }
  static QList<FieldValue> BoundValues(const ChemicalDraft& draft);
  // What the save-conflict dialog of a chemical says and is named.
  static SaveConflictWords ConflictWords();
};

using ChemicalStore = DraftStore<ChemicalRecords>;

// What becomes of the values on show when a request fails.
inline const QString kNothingWritten = QStringLiteral("Nothing was written; the values on show are kept.");
inline const QString kValuesKept = QStringLiteral("The values on show are kept.");

using ChemicalRequest = RecordRequest<ChemicalDraft>;

}  // namespace kestrin
