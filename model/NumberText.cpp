/*
 * Turns numbers into display text and text into numbers, and clamps long double values near the
 * edge of the float and double ranges. Reading has two routes: LeadingNumber takes whatever number
 * starts the text and gives 0 when there is none, while ScanDecimal demands that the whole text be
 * a number. CheckedNumber joins them, testing with the strict scan and converting with the lenient
 * one. DecimalNumber converts the scanned digits itself, and the text overloads of FormatNumber
 * rest on it. No function keeps state between calls.
 */
#include "model/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// printf with one number: every pattern rounds the exact binary value, ties to even.
std::string Printf(const char* format, double value) {
  // A new pattern or caller must stay under 64 characters, because snprintf returns the full
  // length even when it cuts the text. The longest now is a float near 3.4e38 with three decimals:
  // 44 characters with its sign.
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, format, value);
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

namespace kestrin {

namespace {

// Rounding to nearest beyond the largest finite number: up to half an ulp
// above it the value rounds down to it; from there on, to infinity.
template <typename T>
long double RoundBeyond(long double value, long double overflow) {
  constexpr long double largest = std::numeric_limits<T>::max();
  constexpr long double infinity = std::numeric_limits<T>::infinity();
  // The bound itself goes to infinity: it is a tie, and ties go to the even neighbour. Values
  // inside the range come back unrounded.
  if (value >= overflow) return infinity;
  if (value <= -overflow) return -infinity;
  if (value > largest) return largest;
  if (value < -largest) return -largest;
  return value;  // NaN
}

}  // namespace

// The largest float is 0x1.fffffep+127 and its ulp is 2^104, so half an ulp more gives this bound.
long double RoundBeyondFloat(long double value) { return RoundBeyond<float>(value, 0x1.ffffffp+127L); }

long double RoundBeyondDouble(long double value) {
  return RoundBeyond<double>(value, 0x1.fffffffffffff8p+1023L);
}

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads &H or &O digits as the 16-bit or 32-bit signed integer that they
// spell, as the classic leading-number rule does (&HFFFF is -1).
std::optional<double> ReadRadixInteger(const std::string& digits, int radix) {
  // A bare prefix such as "&H" reads as 0.
  if (digits.empty()) return 0.0;
  std::uint64_t value = 0;
  for (char c : digits) {
    value = value * static_cast<std::uint64_t>(radix) +
            static_cast<std::uint64_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    // Checked after each digit, so the 64-bit accumulator can't wrap however long the text is.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  // The value picks the width, not the digit count: &H8000 and &H00008000 both give -32768, while
  // &H10000 gives 65536.
  if (value <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(value));
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

}  // namespace

// printf's %.15G through std::to_chars, which follows the same rules and is
// many times faster.
std::string PlainDouble(double value) {
  // Catches negative zero too, which would otherwise print as "-0".
  if (value == 0) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::string FormatHashThreeDecimals(float value) {
  std::string text = Printf("%.3f", static_cast<double>(value));
  while (!text.empty() && text.back() == '0') text.pop_back();
  const bool negative = !text.empty() && text.front() == '-';
  std::string digits = negative ? text.substr(1) : text;
  if (digits.size() >= 2 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  return (negative ? "-" : "") + digits;
}

// Blanks are dropped everywhere, even between digits, and reading stops at the first character
// that doesn't fit: "-1 2.5e3kg" is compacted to "-12.5e3kg" and gives -12500. nullopt means out
// of range only; text without a number gives 0.
std::optional<double> LeadingNumber(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (!IsSkipped(c)) compact.push_back(c);

  if (compact.size() >= 2 && compact[0] == '&') {
    const char prefix = static_cast<char>(compact[1] | 0x20);
    if (prefix == 'h' || prefix == 'o') {
      const int radix = prefix == 'h' ? 16 : 8;
      std::string digits;
      for (std::size_t i = 2; i < compact.size(); ++i) {
        const char c = compact[i];
        const bool ok =
            radix == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '7');
        if (!ok) break;
        digits.push_back(c);
      }
      return ReadRadixInteger(digits, radix);
    }
  }

  std::size_t i = 0;
  std::string number;
  if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
    if (compact[i] == '-') number.push_back('-');
    ++i;
  }
  bool anyDigit = false;
  while (i < compact.size() && IsDigit(compact[i])) {
    number.push_back(compact[i++]);
    anyDigit = true;
  }
  // A point without digits after it is skipped, so "5." reads as 5 and "5.e3" as 5000.
  if (i < compact.size() && compact[i] == '.') {
    ++i;
    std::string fraction;
    while (i < compact.size() && IsDigit(compact[i])) fraction.push_back(compact[i++]);
    if (!fraction.empty()) {
      number += "." + fraction;
      anyDigit = true;
    }
  }
  if (!anyDigit) return 0.0;
  if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e')) {
    // The exponent is gathered apart and joined only if it has digits, so "12e" and "12e+" still
    // read as 12.
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent.push_back(compact[j++]);
    std::size_t digitsStart = exponent.size();
    while (j < compact.size() && IsDigit(compact[j])) exponent.push_back(compact[j++]);
    if (exponent.size() > digitsStart) number += exponent;
  }

  const char* first = number.data();
  const char* last = first + number.size();
  if (*first == '-') ++first;  // from_chars takes no plus sign; the minus is put back below
  double magnitude = 0;
  const auto result = std::from_chars(first, last, magnitude);
  // Out of range either way: beyond the largest double, or a non-zero number
  // that would read as 0.
  if (result.ec == std::errc::result_out_of_range) return std::nullopt;
  if (result.ec != std::errc()) return 0.0;
  return number.front() == '-' ? -magnitude : magnitude;
}

double LeadingNumberOrZero(std::string_view text) { return LeadingNumber(text).value_or(0.0); }

// Rejects "12abc", which LeadingNumber alone would read as 12. Numbers too large or too small for
// a double give nullopt as well.
std::optional<double> CheckedNumber(std::string_view text) {
  if (!IsDecimalText(text)) return std::nullopt;
  return LeadingNumber(text);
}

namespace {

// The digits of a numeric text (a decimal number in the C locale, surrounded
// by blanks at most) with its sign apart; nullopt for any other text.
struct DecimalText {
  bool Negative;
  // Holds the point and exponent too, as in "12.5e3".
  std::string Digits;
};

std::optional<DecimalText> ScanDecimal(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  std::string_view body = text.substr(begin, end - begin);

  std::size_t i = 0;
  bool negative = false;
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative = body[i++] == '-';
  const std::size_t mantissaStart = i;
  bool anyDigit = false;
  while (i < body.size() && IsDigit(body[i])) ++i, anyDigit = true;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && IsDigit(body[i])) ++i, anyDigit = true;
  }
  if (!anyDigit) return std::nullopt;
  if (i < body.size() && (body[i] == 'E' || body[i] == 'e')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < body.size() && IsDigit(body[i])) ++i;
    // Stricter than LeadingNumber: an exponent mark without digits spoils the whole text.
    if (i == exponentStart) return std::nullopt;
  }
  if (i != body.size()) return std::nullopt;

  std::string digits(body.substr(mantissaStart));
  if (!digits.empty() && digits.front() == '.') digits.insert(digits.begin(), '0');
  return DecimalText{negative, std::move(digits)};
}

}  // namespace

// Differs from CheckedNumber at the small end: "1e-400" gives 0 here and nullopt there. "1e999"
// gives nullopt in both.
std::optional<double> DecimalNumber(std::string_view text) {
  const std::optional<DecimalText> decimal = ScanDecimal(text);
  if (!decimal) return std::nullopt;
  const std::string& digits = decimal->Digits;
  double magnitude = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars reports overflow and underflow with the same error, so strtod tells them apart:
    // infinity for the first, a value near 0 for the second.
    const double probe = std::strtod(digits.c_str(), nullptr);
    if (std::isinf(probe) || probe > 1.0) return std::nullopt;  // overflows: not finite
    magnitude = 0;
  } else if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return decimal->Negative ? -magnitude : magnitude;
}

// Tests the spelling only, so "1e999" passes though no double can hold it.
bool IsDecimalText(std::string_view text) { return ScanDecimal(text).has_value(); }

}  // namespace kestrin

namespace kestrin {

std::string FormatNumber(double value) {
  // The pattern is chosen first, then the value is rounded by it, so 9.996
  // keeps "0.00" and shows as 10.00.
  if (value < -100000) return Printf("%.2E", value);
  // The bounds aren't symmetric: -100000 prints as "-100000", but 100000 prints as "1.00E+05".
  if (value >= -100000 && value <= -100) return Printf("%.0f", value);
  if (value > -100 && value < 0) return Printf("%.2f", value);
  if (value == 0) return "0";
  if (value > 0 && value < 0.01) return Printf("%.2E", value);
  if (value >= 0.01 && value < 0.1) return Printf("%.4f", value);
  if (value >= 0.1 && value < 1) return Printf("%.3f", value);
  if (value >= 1 && value < 10) return Printf("%.2f", value);
  if (value >= 10 && value < 100) return Printf("%.1f", value);
  if (value >= 100 && value < 100000) return Printf("%.0f", value);
  if (value >= 100000) return Printf("%.2E", value);
  // Only NaN gets here, since it fails every comparison; infinities take the E patterns.
  return {};
}

// The cast selects the double overload; without it the function would call itself forever. The
// pattern follows the widened value: 0.01f lies just below 0.01 and shows as "1.00E-02", while the
// double 0.01 shows as "0.0100".
std::string FormatNumber(float value) { return FormatNumber(static_cast<double>(value)); }

std::string FormatNumber(std::string_view text) {
  const auto value = kestrin::DecimalNumber(text);
  return value ? FormatNumber(*value) : std::string();
}

// A literal converts equally well to std::string_view and std::string, so without this overload
// the call would be ambiguous. The pointer must not be null.
std::string FormatNumber(const char* text) { return FormatNumber(std::string_view(text)); }
std::string FormatNumber(const std::string& text) { return FormatNumber(std::string_view(text)); }

std::string FormatNumber(const std::optional<double>& value) {
  return value ? FormatNumber(*value) : std::string();
}

}  // namespace kestrin
