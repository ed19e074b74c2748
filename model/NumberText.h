#pragma once
// Number texts shared by the model, every window, the report and the export file.
// Every text rounds the exact binary value, ties to even (printf's rules).

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kestrin {

// Narrowing that maps values beyond the target's range to infinity (a plain
// cast of such a value is undefined behaviour). Nearly every value lies within
// the range, and one test on the magnitude lets it straight through to the
// cast; any other value (and NaN) is first replaced by the one that it rounds
// to, which the cast then keeps.
long double RoundBeyondFloat(long double value);
long double RoundBeyondDouble(long double value);

inline float NarrowToFloat(long double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) [[unlikely]]
    value = RoundBeyondFloat(value);
  return static_cast<float>(value);
}

inline double NarrowToDouble(long double value) {
  if (!(std::fabs(value) <= std::numeric_limits<double>::max())) [[unlikely]]
    value = RoundBeyondDouble(value);
  return static_cast<double>(value);
}

// The same narrowing, stored straight into its target: every result of the
// model. The x87 store rounds to nearest, ties to even, and gives infinity
// from the largest finite number plus half an ulp on (IEEE 754's conversion,
// NaN kept), so it needs no test; for a value within the range it is the very
// instruction that the cast compiles to, so the bits are the cast's.
#if defined(__x86_64__) || defined(__i386__)
inline void StoreNarrowed(float& target, long double value) {
  asm("fstps %0" : "=m"(target) : "t"(value) : "st");
}
inline void StoreNarrowed(double& target, long double value) {
  asm("fstpl %0" : "=m"(target) : "t"(value) : "st");
}
#else
inline void StoreNarrowed(float& target, long double value) { target = NarrowToFloat(value); }
inline void StoreNarrowed(double& target, long double value) { target = NarrowToDouble(value); }
#endif

// printf's %.7G: the plain text of a single ("1E+11", "1E-05", "0.1234568").
std::string PlainSingle(float value);
// printf's %.15G: the plain text of a double.
std::string PlainDouble(double value);
// The "#.###" pattern: at most three decimals, trailing zeros dropped, no digit
// forced before the point (1.185, .947, and "1." for a whole number).
std::string FormatHashThreeDecimals(float value);

// Reading a number from a text. Two rules, and each name says which:
// - the leading number: blanks, tabs and line feeds are skipped anywhere,
//   "." is the decimal point, E or e starts an exponent, &H and &O prefix
//   hexadecimal and octal integers, and reading stops at the first character
//   that cannot continue the number; a text without a leading number reads
//   as 0;
// - the decimal text: the whole text is one decimal number in the C locale,
//   surrounded by blanks at most; group separators, "inf" and "nan" are not.

// The leading number; nullopt when it does not fit a double: beyond its
// range, or not zero but too small to be told from 0 ("1e-400").
std::optional<double> LeadingNumber(std::string_view text);
// The leading number, 0 where it does not fit (for hand-overs of checked texts).
double LeadingNumberOrZero(std::string_view text);

// Whether the text is a decimal text. One beyond the double range ("1e999")
// is: the field check reports it as out of bounds.
bool IsDecimalText(std::string_view text);
// The number a decimal text spells; nullopt for any other text, and for one
// beyond the double range.
std::optional<double> DecimalNumber(std::string_view text);
// The number the field checks take from a text they pass: a decimal text's
// leading number; nullopt for any other text (an empty one among them) and
// for one beyond the double range.
std::optional<double> CheckedNumber(std::string_view text);

}  // namespace kestrin

namespace kestrin {

// The display text of a number; the pattern is chosen by the value's range,
// the bounds compared in double, so a single 0.01 shows as 1.00E-02 and a
// double 0.01 as 0.0100.
std::string FormatNumber(float value);
std::string FormatNumber(double value);
// A text that holds a number is formatted as the number it spells.
std::string FormatNumber(std::string_view text);
std::string FormatNumber(const char* text);
std::string FormatNumber(const std::string& text);
// A field that may be null: a null gives the empty text.
std::string FormatNumber(const std::optional<double>& value);

}  // namespace kestrin
