#pragma once
// The chemical editor's section of the Cancel snapshot: what the editor showed
// at the last store. Numbers are held as 32-bit floats (the leading number of
// each box's text), the "Negligible" ticks as 0 or 1; arrays are indexed as
// the editor's edits are.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/DataConnection.h"

namespace kestrin {

struct ChemicalSnapshot {
  std::string Name;
  std::optional<RowId> Row;  // the stored record on show, if one was
  float Type = 0;
  float MolarMass = 0;
  float Temperature = 0;
  std::array<float, 9> HalfLives{};               // 1..7
  std::array<std::int16_t, 9> NegligibleTicks{};  // 1..7
  std::array<float, 4> TypeOne{};                 // 0..3
  std::array<float, 6> TypeTwo{};                 // 0..5
  std::array<float, 6> TypeThree{};               // 0..5
};

}  // namespace kestrin
