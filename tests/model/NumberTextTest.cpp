// The number texts every window, the report and the export file show.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "model/NumberText.h"

namespace kestrin {
namespace {

// Checks the functions that turn numbers into display texts, read texts back as numbers and narrow
// a long double to float or double. Case tables feed the parameterised tests for range patterns,
// lenient reading and strict decimal recognition, while single tests cover the other text forms.
// The narrowing tests keep no table of results: reference functions here compute what is expected,
// and a shared helper compares bits for edge values and for random ones. Expected texts are exact,
// so a change of one digit or of the exponent form fails.
struct DoubleText {
  double value;
  const char* text;
};

class FormatDouble : public ::testing::TestWithParam<DoubleText> {};

TEST_P(FormatDouble, PicksThePatternByRange) {
  EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text) << GetParam().value;
}

// The boundaries are not symmetric: 100000 already takes the exponent form, while -100000 is still
// written out and -100001 is the first to change. Negative values above -100 get two decimals
// whatever their size, so -0.5 gives "-0.50" where 0.5 gives "0.500".
INSTANTIATE_TEST_SUITE_P(Ranges, FormatDouble,
                         ::testing::Values(DoubleText{0, "0"}, DoubleText{-0.0, "0"},
                                           DoubleText{-0.5, "-0.50"}, DoubleText{-100, "-100"},
                                           DoubleText{-100000, "-100000"}, DoubleText{-100001, "-1.00E+05"},
                                           DoubleText{-250000, "-2.50E+05"}, DoubleText{0.01, "0.0100"},
                                           DoubleText{0.00999, "9.99E-03"}, DoubleText{0.005, "5.00E-03"},
                                           DoubleText{0.05, "0.0500"}, DoubleText{0.5, "0.500"},
                                           DoubleText{5, "5.00"}, DoubleText{50, "50.0"},
                                           DoubleText{500, "500"}, DoubleText{99999, "99999"},
                                           DoubleText{100000, "1.00E+05"}, DoubleText{1e11, "1.00E+11"},
                                           // each decimal boundary belongs to the range above it
                                           DoubleText{0.1, "0.100"}, DoubleText{1, "1.00"},
                                           DoubleText{10, "10.0"}, DoubleText{100, "100"},
                                           // the pattern is chosen before rounding
                                           DoubleText{9.996, "10.00"}, DoubleText{-99.999, "-100.00"},
                                           DoubleText{99999.6, "100000"},
                                           // ties round the exact binary value to even
                                           DoubleText{0.125, "0.125"}, DoubleText{2.5, "2.50"},
                                           DoubleText{2.675, "2.67"}, DoubleText{1e-300, "1.00E-300"}));

TEST(FormatNumber, ComparesASingleInItsOwnPrecision) {
  // The float nearest 0.01 is about 0.00999999978, just under the boundary, so it takes the
  // exponent form; the double on the next line does not. The float nearest 0.1 lies slightly above
  // 0.1 and keeps three decimals.
  EXPECT_EQ(FormatNumber(0.01f), "1.00E-02");
  EXPECT_EQ(FormatNumber(0.01), "0.0100");
  EXPECT_EQ(FormatNumber(0.1f), "0.100");
  EXPECT_EQ(FormatNumber(1e11f), "1.00E+11");
}

TEST(FormatNumber, ReadsATextAsTheNumberItSpells) {
  EXPECT_EQ(FormatNumber("12.5"), "12.5");
  // Shows that the text is read as a double: read as a float it would fall below the boundary and
  // give "1.00E-02".
  EXPECT_EQ(FormatNumber("0.01"), "0.0100");
  EXPECT_EQ(FormatNumber(std::string("355.68")), "356");
  EXPECT_EQ(FormatNumber("1E-05"), "1.00E-05");
}

TEST(FormatNumber, ANullOrANonNumberGivesTheEmptyText) {
  EXPECT_EQ(FormatNumber(std::optional<double>()), "");
  EXPECT_EQ(FormatNumber(std::optional<double>(2.0)), "2.00");
  EXPECT_EQ(FormatNumber(std::nan("")), "");
}

// A single keeps up to seven significant digits and a double up to fifteen, with trailing zeros
// dropped. A value with more digits before the point than that goes to the exponent form: 1234567
// stays, 12345678 becomes "1.234568E+07". On the small side, 0.0001 is still fixed and 0.00001 is
// not.
TEST(PlainTexts, SingleAndDoubleForms) {
  EXPECT_EQ(PlainSingle(1e11f), "1E+11");
  EXPECT_EQ(PlainSingle(0.00001f), "1E-05");
  EXPECT_EQ(PlainSingle(1.5f), "1.5");
  EXPECT_EQ(PlainSingle(0.12345678f), "0.1234568");
  EXPECT_EQ(PlainSingle(78.11f), "78.11");
  EXPECT_EQ(PlainSingle(1234567.0f), "1234567");
  EXPECT_EQ(PlainSingle(12345678.0f), "1.234568E+07");
  EXPECT_EQ(PlainSingle(0.0001f), "0.0001");
  EXPECT_EQ(PlainSingle(-0.0f), "0");
  EXPECT_EQ(PlainDouble(0.01), "0.01");
  EXPECT_EQ(PlainDouble(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(PlainDouble(1e15), "1E+15");
  EXPECT_EQ(PlainDouble(123456789012345.0), "123456789012345");
  EXPECT_EQ(PlainDouble(-0.0), "0");
}

TEST(PlainTexts, HashThreeDecimals) {
  EXPECT_EQ(FormatHashThreeDecimals(1.18541f), "1.185");
  EXPECT_EQ(FormatHashThreeDecimals(0.9474f), ".947");
  // The point stays even with no decimals after it, and a zero before the point is left out, as in
  // ".947".
  EXPECT_EQ(FormatHashThreeDecimals(1.0f), "1.");
  EXPECT_EQ(FormatHashThreeDecimals(1.2f), "1.2");
  EXPECT_EQ(FormatHashThreeDecimals(-0.5f), "-.5");
  // Reading the text back gives the float the label stands for.
  EXPECT_EQ(static_cast<float>(LeadingNumberOrZero(FormatHashThreeDecimals(1.18541f))), 1.185f);
}

struct LeadingCase {
  const char* text;
  // Empty means that the reader must refuse the text. That differs from 0.0, which is expected for
  // a text that holds no number at all, such as "abc".
  std::optional<double> value;
};

class LeadingNumbers : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumbers, ReadByTheFixedRule) {
  const auto value = LeadingNumber(GetParam().text);
  // An assertion that ends the test, so the expected value below is not dereferenced when one side
  // is empty and the other is not.
  ASSERT_EQ(value.has_value(), GetParam().value.has_value()) << GetParam().text;
  if (value) {
    EXPECT_EQ(*value, *GetParam().value) << GetParam().text;
  }
}

// Blanks, tabs and line breaks are skipped even between digits, and reading stops at the first
// character that cannot continue the number, so "1,000" gives 1 and "1e" drops its unfinished
// exponent. "&HFFFF" is taken as a signed 16-bit value, hence -1. A nonzero number too small for a
// double is refused, but "0E-400" is a true zero and the subnormal 1E-310 is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumbers,
    ::testing::Values(LeadingCase{"", 0.0}, LeadingCase{"abc", 0.0}, LeadingCase{"12abc", 12.0},
                      LeadingCase{" 1 2 . 5 ", 12.5}, LeadingCase{"1\t0\n0", 100.0},
                      LeadingCase{"-3.5E2", -350.0}, LeadingCase{"+7", 7.0}, LeadingCase{"1,000", 1.0},
                      LeadingCase{".5", 0.5}, LeadingCase{"5.", 5.0}, LeadingCase{"1e", 1.0},
                      LeadingCase{"1E+", 1.0}, LeadingCase{"3E-38", 3e-38}, LeadingCase{"&H1F", 31.0},
                      LeadingCase{"&HFFFF", -1.0}, LeadingCase{"&o17", 15.0},
                      LeadingCase{"1E-400", std::nullopt}, LeadingCase{"-1E-400", std::nullopt},
                      LeadingCase{"0E-400", 0.0}, LeadingCase{"1E-310", 1e-310},
                      LeadingCase{"1E+400", std::nullopt}, LeadingCase{"&H1FFFFFFFF", std::nullopt}));

struct NumericCase {
  const char* text;
  bool numeric;
};

class NumericTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericTest, CLocaleWithoutGroupSeparators) {
  EXPECT_EQ(IsDecimalText(GetParam().text), GetParam().numeric) << '"' << GetParam().text << '"';
}

// The whole text must be a number here: blanks are accepted around it but not inside, and "1e"
// fails although the lenient reader gets 1 from it. Only the spelling counts, not the range, so
// "1e999" passes.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumericTest,
    ::testing::Values(NumericCase{"", false}, NumericCase{"   ", false}, NumericCase{"12abc", false},
                      NumericCase{"inf", false}, NumericCase{"nan", false}, NumericCase{"1e999", true},
                      NumericCase{"1,000", false}, NumericCase{"1 000", false}, NumericCase{"&H10", false},
                      NumericCase{"0x10", false}, NumericCase{".", false}, NumericCase{"1e", false},
                      NumericCase{"0", true}, NumericCase{"0.0", true}, NumericCase{" 12 ", true},
                      NumericCase{"-3E-38", true}, NumericCase{"3E+38", true}, NumericCase{"4E+38", true},
                      NumericCase{"1E-39", true}, NumericCase{"+.5", true}, NumericCase{"5.", true}));

TEST(NumericTest, EveryNumericTextReadsTheSameByBothRules) {
  for (const char* text : {"1.50", " 12 ", "-3E-38", "0.00001", "1E+11", "+.5", "2400"})
    EXPECT_EQ(DecimalNumber(text).value(), LeadingNumber(text).value()) << text;
}

// The narrowing as it was first written: two tests on the value, then the
// cast; a value from the largest finite number plus half an ulp on is infinity.
float ReferenceFloat(long double value) {
  // The limit is the largest float plus half its last step, exactly midway to 2^128. Ties go to
  // even, which here means up, so the midpoint itself must give infinity. NaN fails both
  // comparisons and reaches the cast, which keeps it NaN.
  if (value >= 0x1.ffffffp+127L) return std::numeric_limits<float>::infinity();
  if (value <= -0x1.ffffffp+127L) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

double ReferenceDouble(long double value) {
  // The same midpoint for double needs one bit more than a double holds, so this test relies on a
  // long double with a wider significand.
  if (value >= 0x1.fffffffffffff8p+1023L) return std::numeric_limits<double>::infinity();
  if (value <= -0x1.fffffffffffff8p+1023L) return -std::numeric_limits<double>::infinity();
  return static_cast<double>(value);
}

// Every way of narrowing gives the reference's bits (NaN included).
void ExpectNarrowedLikeReference(long double value) {
  const float f = ReferenceFloat(value);
  const double d = ReferenceDouble(value);
  // The variable's type selects the target of the narrowing, so both a float and a double are
  // needed.
  float storedFloat = 0;
  double storedDouble = 0;
  StoreNarrowed(storedFloat, value);
  StoreNarrowed(storedDouble, value);
  // Compared as bits because NaN is unequal to itself and -0 equals 0, so comparing values would
  // reject a right NaN and miss a wrong sign of zero.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(NarrowToFloat(value)), std::bit_cast<std::uint32_t>(f))
      << std::hexfloat << value;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(storedFloat), std::bit_cast<std::uint32_t>(f))
      << std::hexfloat << value;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(NarrowToDouble(value)), std::bit_cast<std::uint64_t>(d))
      << std::hexfloat << value;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(storedDouble), std::bit_cast<std::uint64_t>(d))
      << std::hexfloat << value;
}

TEST(Narrowing, BeyondTheRangeIsInfinity) {
  EXPECT_EQ(NarrowToFloat(1e39L), std::numeric_limits<float>::infinity());
  EXPECT_EQ(NarrowToFloat(-1e39L), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(NarrowToFloat(static_cast<long double>(std::numeric_limits<float>::max())),
            std::numeric_limits<float>::max());
  EXPECT_EQ(NarrowToFloat(0.1L), 0.1f);
  EXPECT_EQ(NarrowToDouble(1e400L), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(NarrowToFloat(std::nanl(""))));
}

TEST(Narrowing, BoundariesGiveTheReferenceBits) {
  constexpr long double kFloatMax = std::numeric_limits<float>::max();
  constexpr long double kDoubleMax = std::numeric_limits<double>::max();
  constexpr long double kFloatHalfway = 0x1.ffffffp+127L;
  constexpr long double kDoubleHalfway = 0x1.fffffffffffff8p+1023L;
  const long double inf = std::numeric_limits<long double>::infinity();
  for (long double edge : {kFloatMax, kFloatHalfway, kDoubleMax, kDoubleHalfway,
                           static_cast<long double>(std::numeric_limits<float>::min()),
                           static_cast<long double>(std::numeric_limits<float>::denorm_min()),
                           static_cast<long double>(std::numeric_limits<double>::denorm_min()),
                           std::numeric_limits<long double>::max(), 1.0L, 0.0L, inf}) {
    // The neighbours are one long double step away, far finer than a float or double step. Just
    // below the float midpoint the result must still be the largest float, and at the midpoint
    // infinity.
    for (long double value : {edge, std::nextafter(edge, 0.0L), std::nextafter(edge, inf)}) {
      ExpectNarrowedLikeReference(value);
      ExpectNarrowedLikeReference(-value);
    }
  }
  ExpectNarrowedLikeReference(std::nanl(""));
  ExpectNarrowedLikeReference(-std::nanl(""));
}

TEST(Narrowing, RandomValuesGiveTheReferenceBits) {
  // Random 64-bit significands at exponents across and beyond both ranges.
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<int> exponents(-1200, 1200);
  for (int i = 0; i < 1000000; ++i) {
    // Setting the top bit puts the integer between 2^63 and 2^64, and scaling by 2^-63 brings it
    // to between 1 and 2, so the exponent drawn next alone decides the magnitude.
    const auto significand = static_cast<long double>(random() | (1ull << 63)) * 0x1p-63L;
    // Doubles span exponents -1074 to 1023, so the range of 1200 either way also reaches underflow
    // and overflow. For float, 277 of the 2401 exponents (-149 to 127) lie within its range, about
    // one draw in nine.
    const long double value = std::ldexp(significand, exponents(random));
    ExpectNarrowedLikeReference(i % 2 ? value : -value);
    // Stops at the first failing value, which would otherwise be followed by up to a million
    // similar reports.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace kestrin
