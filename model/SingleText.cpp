// The plain text of a single, printf's %.7G, written without printf: the
// transfer half-times are written on every Compute. The seven digits are the
// exact binary value rounded to nearest, ties to even, computed in 128-bit
// integers, so the text is printf's to the last character (but for -0, which
// is "0" as zero is).

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/NumberText.h"

namespace kestrin {

namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint32_t kSevenDigits = 10000000;

template <int Base, int Count>
constexpr std::array<Uint128, Count> Powers() {
  std::array<Uint128, Count> powers{};
  Uint128 power = 1;
  for (auto& p : powers) {
    p = power;
    power *= Base;
  }
  return powers;
}

// 5^0 .. 5^51 scale the values below 1E+7 (down to the smallest subnormal,
// about 1.4E-45); 10^0 .. 10^32 divide those from 1E+7 up to the largest single.
constexpr auto kPowersOfFive = Powers<5, 52>();
constexpr auto kPowersOfTen = Powers<10, 33>();

// The decimal exponent of a single's magnitude is decided by comparing it with
// the power of ten as a double: no single lies between a power of ten from
// 1E-45 to 1E+38 and its nearest double, so the comparison is exact.
constexpr std::array<double, 85> kDecimalThresholds = {
    1e-45, 1e-44, 1e-43, 1e-42, 1e-41, 1e-40, 1e-39, 1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31,
    1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16,
    1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-09, 1e-08, 1e-07, 1e-06, 1e-05, 1e-04, 1e-03, 1e-02, 1e-01,
    1e+00, 1e+01, 1e+02, 1e+03, 1e+04, 1e+05, 1e+06, 1e+07, 1e+08, 1e+09, 1e+10, 1e+11, 1e+12, 1e+13, 1e+14,
    1e+15, 1e+16, 1e+17, 1e+18, 1e+19, 1e+20, 1e+21, 1e+22, 1e+23, 1e+24, 1e+25, 1e+26, 1e+27, 1e+28, 1e+29,
    1e+30, 1e+31, 1e+32, 1e+33, 1e+34, 1e+35, 1e+36, 1e+37, 1e+38, 1e+39};
constexpr int kFirstThreshold = -45;

// The magnitude m * 2^e (m < 2^24) to seven significant digits: the decimal
// exponent and the digits as an integer from 1000000 to 9999999.
struct SevenDigits {
  std::uint32_t digits;
  int exponent;
};

// Rounds whole + remainder / (2 * half) to nearest, ties to even.
std::uint32_t RoundHalfEven(std::uint32_t whole, Uint128 remainder, Uint128 half) {
  const bool up = remainder > half || (remainder == half && (whole & 1) != 0);
  return whole + (up ? 1 : 0);
}

SevenDigits ToSevenDigits(float magnitude, std::uint32_t m, int e) {
  // floor(log10) of 2^floor(log2): the exponent or one below it.
  const int binaryExponent = e + 31 - std::countl_zero(m);
  int exponent = (binaryExponent * 78913) >> 18;
  if (static_cast<double>(magnitude) >= kDecimalThresholds[exponent + 1 - kFirstThreshold]) ++exponent;

  std::uint32_t digits;
  if (exponent <= 6) {
    // m * 2^e * 10^q = m * 5^q / 2^shift with q = 6 - exponent; the product
    // stays below 2^128 for every single.
    const int q = 6 - exponent;
    const Uint128 scaled = static_cast<Uint128>(m) * kPowersOfFive[q];
    const int shift = -(e + q);
    if (shift <= 0) {
      digits = static_cast<std::uint32_t>(scaled << -shift);
    } else {
      const Uint128 one = 1;
      digits = RoundHalfEven(static_cast<std::uint32_t>(scaled >> shift), scaled & ((one << shift) - 1),
                             one << (shift - 1));
    }
  } else {
    // From 1E+7 on the value is an integer below 2^128: divide by 10^(exponent - 6).
    const Uint128 value = static_cast<Uint128>(m) << e;
    const Uint128 divisor = kPowersOfTen[exponent - 6];
    digits = RoundHalfEven(static_cast<std::uint32_t>(value / divisor), value % divisor * 2, divisor);
  }
  if (digits == kSevenDigits) return {kSevenDigits / 10, exponent + 1};
  return {digits, exponent};
}

// "00" to "99": the digits are written two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WritePair(char* out, std::uint32_t pair) { std::memcpy(out, kDigitPairs + 2 * pair, 2); }

// The seven digits of 1000000 .. 9999999.
void WriteSevenDigits(char* out, std::uint32_t digits) {
  const std::uint32_t high = digits / 1000;
  const std::uint32_t low = digits % 1000;
  WritePair(out, high / 100);
  WritePair(out + 2, high % 100);
  out[4] = static_cast<char>('0' + low / 100);
  WritePair(out + 5, low % 100);
}

}  // namespace

std::string PlainSingle(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const bool negative = (bits >> 31) != 0;
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  if (biased == 0xFF) {
    if (fraction != 0) return negative ? "-NAN" : "NAN";
    return negative ? "-INF" : "INF";
  }
  if (biased == 0 && fraction == 0) return "0";  // -0 too

  const std::uint32_t m = biased == 0 ? fraction : fraction | 0x800000;
  const int e = biased == 0 ? -149 : biased - 150;
  const SevenDigits seven = ToSevenDigits(negative ? -value : value, m, e);

  // The buffers are longer than any text, so that every copy can move a
  // whole block of eight characters and only the pointer counts.
  char digits[16] = {};
  WriteSevenDigits(digits, seven.digits);
  int count = 7;
  while (digits[count - 1] == '0') --count;

  char text[32];
  char* out = text;
  if (negative) *out++ = '-';
  const int x = seven.exponent;
  if (x < -4 || x >= 7) {
    *out++ = digits[0];
    if (count > 1) {
      *out++ = '.';
      std::memcpy(out, digits + 1, 8);
      out += count - 1;
    }
    const int magnitude = x < 0 ? -x : x;
    out[0] = 'E';
    out[1] = x < 0 ? '-' : '+';
    WritePair(out + 2, static_cast<std::uint32_t>(magnitude));
    out += 4;
  } else if (x >= 0) {
    const int whole = x + 1;
    std::memcpy(out, digits, 8);
    out += whole;
    if (count > whole) {
      *out++ = '.';
      std::memcpy(out, digits + whole, 8);
      out += count - whole;
    }
  } else {
    std::memcpy(out, "0.000", 5);
    out += 1 - x;
    std::memcpy(out, digits, 8);
    out += count;
  }
  return std::string(text, out);
}

}  // namespace kestrin
