#pragma once
// A chemical as a window holds it while the user works on it (the draft) and
// the chemical editor's section of the Cancel snapshot, which is a copy of
// the editor's draft. Which column, box and model input each field stands for
// is the chemical's field table (common/ChemicalFieldTable.h).

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

#include "common/ChemicalFieldTable.h"
#include "common/RecordSnapshot.h"
#include "platform/DataConnection.h"

namespace kestrin {

struct ChemicalDraft {
  QString Name;
  ChemicalType Type = ChemicalType::None;
  // The text of every number field, those of the other types included: a box
  // keeps its text while another type is shown.
  std::array<QString, kChemicalFieldCount> Texts;
  // The "Negligible" ticks of the half-lives by medium, 1 to kHalfLifeCount.
  std::array<bool, kHalfLifeCount + 1> Negligible{};

  const QString& Text(ChemicalField field) const { return Texts[static_cast<std::size_t>(field)]; }
  QString& Text(ChemicalField field) { return Texts[static_cast<std::size_t>(field)]; }
};

// What the editor showed at the last store. The number texts are kept as
// they were on show, an empty box empty, so that a restore gives back every
// digit and the next Save finds the stored record unchanged. The type
// caption is kept as it stood: where no type was on show it is no type's
// ("5" before the first record), and a restore writes it back without
// changing a type group or a type's box.
struct ChemicalSnapshot : RecordSnapshot<ChemicalDraft> {
  QString TypeCaption;
};

}  // namespace kestrin
