#pragma once
// The number forms of the output windows, as QStrings: the display formatter
// in the precision the state holds a value, the plain text of a number, and
// log Kow's two fixed decimals.

#include <QString>
#include <string>

#include "model/NumberText.h"
#include "model/SimulationState.h"

namespace kestrin {

inline QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The display formatter; the overload keeps the state value's precision.
inline QString Formatted(float value) { return Utf8(FormatNumber(value)); }
inline QString Formatted(double value) { return Utf8(FormatNumber(value)); }
inline QString Formatted(const std::string& text) { return Utf8(FormatNumber(text)); }

// The plain text of a single: 7 significant digits.
inline QString Plain(float value) { return Utf8(PlainSingle(value)); }

// The fixed pattern "0.00": two decimals, the exact value rounded ties to even.
QString TwoDecimals(float value);

// The results switch their wording to aquivalence for a type-2 chemical only:
// the stored type compared exactly with 2.
inline bool ShowsAquivalence(const SimulationState& s) { return s.ChemProp.ChemType == 2.0f; }

}  // namespace kestrin
