#pragma once
// An editor's section of the Cancel snapshot: a copy of its draft, every
// text as it was on show, and the stored record it showed, as it was read
// when it was shown, if it showed one.

#include <optional>

#include "platform/DataConnection.h"

namespace kestrin {

template <class RecordDraft>
struct RecordSnapshot {
  RecordDraft Draft;
  std::optional<StoredRecord> Shown;
};

}  // namespace kestrin
