#pragma once
// What a database dialog of the chemical or the environment editor is asked
// to do with the record on show.

#include <QString>

#include <optional>
#include <span>

#include "platform/DataConnection.h"

namespace kestrin {

enum class DatabaseRequest {
  Save,                  // Save pressed: add, or change or rename a stored record
  Add,                   // add the record on show under its name
  Rename,                // store the values on show under a new name
  Change,                // overwrite the stored record of that name
  DeleteFromDatabase,    // remove the stored record
  DeleteFromSimulation,  // clear the record from this simulation only
};

// What both records' confirmations of an addition and of a deletion ask the
// user to do.
inline constexpr const char* kCheckThenAdd =
    "Please check your entries, then select \"Add\" to proceed, or \"Cancel\".";
inline constexpr const char* kCheckThenDelete =
    "Please check your entries, then select \"Delete\" to proceed, or \"Cancel\".";

// What a record's confirmation says of one request: its title band, what the
// request will do, what the user may do, and the caption of the button that
// carries it out.
struct ConfirmationWording {
  DatabaseRequest Request;
  const char* Title;
  const char* Operation;
  const char* Instruction;
  const char* OkCaption;
};

// The wording of request among a confirmation's; none for a request it is
// not asked to confirm (Save, which the save-conflict dialog answers).
constexpr const ConfirmationWording* WordingOf(std::span<const ConfirmationWording> wordings,
                                               DatabaseRequest request) {
  for (const ConfirmationWording& wording : wordings)
    if (wording.Request == request) return &wording;
  return nullptr;
}

// A request on a record as an editor asks for it: what to do, the values it
// writes or previews (under the name it writes, the new name of a rename),
// and the stored record it acts on (for a change and the deletions; none for
// an addition or a name not stored): the record on show as it was read when
// it was shown, or the record found for a name typed, as Save and Delete
// give it (RecordEditorFlow::FindShown).
template <class Draft>
struct RecordRequest {
  DatabaseRequest Kind = DatabaseRequest::Add;
  Draft Values;
  std::optional<StoredRecord> Stored;
};

// The user's choice in a save-conflict dialog, for a name stored with other
// values: DatabaseRequest::Change of the stored record, or
// DatabaseRequest::Rename, the values on show added under NewName.
struct SaveChoice {
  DatabaseRequest Request = DatabaseRequest::Change;
  QString NewName;
};

// How the messages word a request's write: "added to", "changed in",
// "deleted from"; empty for a request that writes nothing.
QString RequestVerb(DatabaseRequest request);

}  // namespace kestrin
