#pragma once
// The chemical editor's section of the Cancel snapshot: what the editor showed
// at the last store request. Numbers are held as 32-bit floats (the leading
// number of each box's text), the "Negligible" ticks as 0 or 1; arrays are
// indexed as the editor's boxes are.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/DataConnection.h"

namespace kestrin {

struct ChemicalSnapshot {
  std::string ChemName;
  std::optional<RowId> Row;  // the stored record on show, if one was
  float ChemType = 0;
  float MW = 0;
  float PropertyTemp = 0;
  std::array<float, 9> HL{};              // 1..7
  std::array<std::int16_t, 9> HLCheck{};  // 1..7
  std::array<float, 4> ChemT1Data{};      // 0..3
  std::array<float, 6> ChemT2Data{};      // 0..5
  std::array<float, 6> ChemT3Data{};      // 0..5
};

}  // namespace kestrin
