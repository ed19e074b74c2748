#pragma once
// The one width rule of the chemical's property captions, shared by the
// editor and the confirmation, the two windows that write a record's
// captions over their labels when they show it.

#include "common/ChemicalFieldTable.h"

namespace kestrin {

// Whether a window writes a record's captions over its property labels.
enum class CaptionWriting { Written, NotWritten };

// The width of a property label whose caption is written: the caption stops
// short of the value beside it.
inline constexpr int kWrittenCaptionWidth = 2100;

// The width of a field's caption label in a window: a written caption of the
// properties rows takes kWrittenCaptionWidth, every other label the width
// the window gives it.
constexpr int CaptionLabelWidth(const ChemicalFieldEntry& entry, CaptionWriting writing, int otherWidth) {
  const bool written = writing == CaptionWriting::Written && entry.InRow == ChemicalRow::Properties &&
                       entry.WrittenCaption != nullptr;
  return written ? kWrittenCaptionWidth : otherWidth;
}

}  // namespace kestrin
