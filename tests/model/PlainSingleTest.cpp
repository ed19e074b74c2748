// The plain text of a single against printf's %.7G, over millions of floats:
// random bit patterns and sweeps through every place where the text changes
// form or rounding is close: powers of ten, ties, subnormals, the extremes.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "model/NumberText.h"

namespace kestrin {
namespace {

// printf's %.7G; zero, also -0, is "0".
std::string Printf7G(float value) {
  if (value == 0) return "0";
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Compares count consecutive bit patterns from first on, both signs; reports
// the first few differences only.
void ExpectRangeMatches(std::uint32_t first, std::uint32_t count) {
  int failures = 0;
  for (std::uint32_t i = 0; i < count && failures < 5; ++i) {
    for (std::uint32_t sign : {0u, 0x80000000u}) {
      const float value = std::bit_cast<float>((first + i) | sign);
      const std::string expected = Printf7G(value);
      if (PlainSingle(value) != expected) {
        ADD_FAILURE() << std::hexfloat << value << ": " << PlainSingle(value) << " vs " << expected;
        ++failures;
      }
    }
  }
}

TEST(PlainSingle, EqualsPrintfForRandomBitPatterns) {
  std::mt19937 random(20261216);
  int failures = 0;
  for (int i = 0; i < 3000000 && failures < 5; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (PlainSingle(value) != Printf7G(value)) {
      ADD_FAILURE() << std::hexfloat << value << ": " << PlainSingle(value) << " vs " << Printf7G(value);
      ++failures;
    }
  }
}

TEST(PlainSingle, EqualsPrintfAroundEveryPowerOfTen) {
  // The exponent changes here, and 9999999.5 and the like round up to the next power.
  for (int exponent = -45; exponent <= 38; ++exponent) {
    const float power = std::strtof(("1e" + std::to_string(exponent)).c_str(), nullptr);
    const std::uint32_t bits = Bits(power);
    ExpectRangeMatches(bits < 4096 ? 1 : bits - 4096, 8192);
  }
}

TEST(PlainSingle, EqualsPrintfWhereTiesOccur) {
  // 2^20 .. 2^21 steps by 1/8: every x.5 with seven digits before it is a tie.
  ExpectRangeMatches(Bits(1048576.0f), 1 << 19);
  // Integers from 1E+7 on: every one ending in 5 is a tie at the eighth digit.
  ExpectRangeMatches(Bits(1e7f), 1 << 19);
  // Small binary fractions with exact decimal forms: 0.5, 0.25, 0.125 ... and their neighbours.
  for (int shift = 1; shift <= 40; ++shift) ExpectRangeMatches(Bits(std::ldexp(1.0f, -shift)) - 64, 128);
}

TEST(PlainSingle, EqualsPrintfForSubnormalsAndExtremes) {
  constexpr std::uint32_t kWindow = 1 << 18;
  ExpectRangeMatches(1, kWindow);  // the smallest subnormals
  ExpectRangeMatches(Bits(std::numeric_limits<float>::min()) - kWindow, 2 * kWindow);  // to normal
  ExpectRangeMatches(Bits(std::numeric_limits<float>::max()) - kWindow + 1, kWindow);  // the largest
}

TEST(PlainSingle, SpecialValues) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  const std::string cases[][2] = {
      {PlainSingle(0.0f), "0"},
      {PlainSingle(-0.0f), "0"},
      {PlainSingle(inf), "INF"},
      {PlainSingle(-inf), "-INF"},
      {PlainSingle(std::numeric_limits<float>::quiet_NaN()), "NAN"},
      {PlainSingle(-std::numeric_limits<float>::quiet_NaN()), "-NAN"},
      {PlainSingle(std::numeric_limits<float>::max()), "3.402823E+38"},
      {PlainSingle(std::numeric_limits<float>::min()), "1.175494E-38"},
      {PlainSingle(std::numeric_limits<float>::denorm_min()), "1.401298E-45"},
      {PlainSingle(9999999.0f), "9999999"},
      {PlainSingle(9999999.5f), "1E+07"},  // the float 10000000
      {PlainSingle(0.0001f), "0.0001"},    // the float just above 1E-04
      {PlainSingle(0.00009999999f), "9.999999E-05"},
      {PlainSingle(-1234567.5f), "-1234568"},  // ties to even
      {PlainSingle(1234566.5f), "1234566"},
      {PlainSingle(123456.75f), "123456.8"},
  };
  for (const auto& c : cases) EXPECT_EQ(c[0], c[1]);
}

}  // namespace
}  // namespace kestrin
