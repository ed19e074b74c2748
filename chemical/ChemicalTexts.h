#pragma once
// A chemical as the dialogs show it, text by text: what the editor hands its
// confirmation dialog to preview and to write, and what the New Chemical
// dialog hands back to the editor. The arrays are indexed as the dialogs'
// edits are.

#include <QString>

#include <array>

namespace kestrin {

struct ChemicalTexts {
  QString Name;
  QString Type;  // "1", "2" or "3"; a stored record may hold any text
  QString MolarMass;
  QString Temperature;
  std::array<QString, 4> TypeOne;    // 0..3: solubility, vapour pressure, log Kow, melting point
  std::array<QString, 6> TypeTwo;    // 0..5: the partition coefficients with water
  std::array<QString, 6> TypeThree;  // 0..5: the partition coefficients with air
  std::array<QString, 8> HalfLives;  // 1..7
  std::array<bool, 8> Negligible{};  // 1..7: the "Negligible" ticks
};

}  // namespace kestrin
