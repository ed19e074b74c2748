#pragma once
// The chemical windows' store of the "Chemicals" table, on the common record
// store: the names, one record, the search of a name, and the writes of a
// draft, whose bound values the field table gives. Each call returns its
// result or the database's reason.

#include <QString>

#include <functional>
#include <optional>

#include "common/ChemicalSnapshot.h"
#include "common/DatabaseRequest.h"
#include "common/RecordStore.h"
#include "platform/DataConnection.h"

namespace kestrin {

// A database request on a chemical as the editor asks for it: what to do,
// the values it writes or previews (under the name it writes, the new name of
// a rename) and the stored record it acts on (for a change and the
// deletions; none for an addition).
struct ChemicalRequest {
  DatabaseRequest Kind = DatabaseRequest::Add;
  ChemicalDraft Values;
  std::optional<StoredRecord> Stored;
};

class ChemicalStore {
 public:
  // connectionName: unique among the connections alive at the same time;
  // databaseFile: the file each call works on, named at the moment of the call.
  ChemicalStore(const QString& connectionName, std::function<QString()> databaseFile);

  StoreResult<QList<StoredName>> Names() { return records_.Names(); }
  StoreResult<StoredRecord> Read(RowId row) { return records_.Read(row); }
  // The stored record that a name stands for, letter case ignored
  // (RowForName); nullopt when none bears it.
  StoreResult<std::optional<StoredRecord>> Search(const QString& name, std::optional<RowId> onShow);

  StoreResult<RowId> Add(const ChemicalDraft& values);
  StoreResult<RowId> Change(RowId row, const ChemicalDraft& values);
  StoreResult<RowId> Remove(RowId row) { return records_.Remove(row); }
  // The names and the record in rowToShow, or the first record when it is
  // not stored (any more).
  StoreResult<StoreReload> Reload(std::optional<RowId> rowToShow) { return records_.Reload(rowToShow); }

 private:
  DataConnection connection_;
  RecordStore records_;
};

}  // namespace kestrin
