#include "exact/exact_number.h"

#include <gtest/gtest.h>

#include <gmp.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "number_text/numbers.h"
#include "tests/same_bits.h"

namespace tornal {
namespace {

std::string Fraction(const ExactNumber& value) {
  char* text = mpq_get_str(nullptr, 10, value.Get());
  std::string fraction(text);
  void (*release)(void*, std::size_t) = nullptr;
  mp_get_memory_functions(nullptr, nullptr, &release);
  release(text, fraction.size() + 1);
  return fraction;
}

long double Nearest(const std::string& text) {
  const ExactNumberRead read = ReadExactNumber(text);
  EXPECT_EQ(read.error, ExactNumberError::kNone) << text;
  return NearestLongDouble(read.value);
}

TEST(ReadExactNumberTest, ReadsTheValueWritten) {
  struct Case {
    std::string text;
    std::string fraction;
  };
  const Case cases[] = {
      // Decimals are exact: a tenth is 1/10, not the binary number nearest it.
      {"0.1", "1/10"},
      {"-2.50", "-5/2"},
      {".5", "1/2"},
      {"5.", "5"},
      {"+007", "7"},
      {"1.5E-2", "3/200"},
      {"12e3", "12000"},
      {"1e0000000000000000000002", "100"},
      {"-0", "0"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      // Hexadecimal constants are their binary value.
      {"0x1.8p+3", "12"},
      {"0X.8", "1/2"},
      {"-0x1P-3", "-1/8"},
      {"0x10", "16"},
      {"0xAbp0", "171"},
      {"0x1p-20", "1/1048576"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ExactNumberRead read = ReadExactNumber(c.text);
    ASSERT_EQ(read.error, ExactNumberError::kNone);
    EXPECT_EQ(Fraction(read.value), c.fraction);
  }
}

TEST(ReadExactNumberTest, HoldsExponentsFarBeyondLongDouble) {
  const ExactNumberRead large = ReadExactNumber("1e100000");
  ASSERT_EQ(large.error, ExactNumberError::kNone);
  // 10^100000 has 332193 bits.
  EXPECT_EQ(large.value.Bits(), 332193u + 1);
  const ExactNumberRead small = ReadExactNumber("-3e-100000");
  ASSERT_EQ(small.error, ExactNumberError::kNone);
  EXPECT_FALSE(small.value.IsZero());
  EXPECT_TRUE(SameBits(NearestLongDouble(small.value), -0.0L));
  EXPECT_EQ(NearestLongDouble(large.value), HUGE_VALL);
}

TEST(ReadExactNumberTest, RefusesWhatIsNotOneNumber) {
  struct Case {
    std::string text;
    ExactNumberError error;
  };
  const Case cases[] = {
      {"", ExactNumberError::kBadText},
      {"-", ExactNumberError::kBadText},
      {".", ExactNumberError::kBadText},
      {"1e", ExactNumberError::kBadText},
      {"1e+", ExactNumberError::kBadText},
      {"1.2.3", ExactNumberError::kBadText},
      {"1 ", ExactNumberError::kBadText},
      {"--1", ExactNumberError::kBadText},
      {"inf", ExactNumberError::kBadText},
      {"0x", ExactNumberError::kBadText},
      {"0x.p1", ExactNumberError::kBadText},
      {"0x1e-3", ExactNumberError::kBadText},
      {"1p3", ExactNumberError::kBadText},
      {"0x1g", ExactNumberError::kBadText},
      // The bound on what one number costs, either way, however many digits.
      {"1e100001", ExactNumberError::kExponentTooLarge},
      {"1e-100001", ExactNumberError::kExponentTooLarge},
      {"0x1p100001", ExactNumberError::kExponentTooLarge},
      {"1e99999999999999999999999999", ExactNumberError::kExponentTooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadExactNumber(c.text).error, c.error);
  }
  EXPECT_EQ(ReadExactNumber("1e100000").error, ExactNumberError::kNone);
  EXPECT_EQ(ReadExactNumber("0x1p-100000").error, ExactNumberError::kNone);
}

TEST(NearestLongDoubleTest, RoundsOnceToNearestTiesToEven) {
  const long double least = std::ldexp(1.0L, -16445);
  struct Case {
    const char* text;
    long double expected;
  };
  const Case cases[] = {
      // Ties between two 64-bit significands go to the even one.
      {"0x1.0000000000000001p0", 1},
      {"0x1.0000000000000003p0", 1 + std::ldexp(1.0L, -62)},
      {"0x1.000000000000000100001p0", 1 + std::ldexp(1.0L, -63)},
      {"-0x1.0000000000000003p0", -1 - std::ldexp(1.0L, -62)},
      // The largest value, and a value just short of the tie above it.
      {"0x1.fffffffffffffffep16383", LDBL_MAX},
      {"0x1.fffffffffffffffefffffp16383", LDBL_MAX},
      // Subnormals, rounded once to their fixed quantum: rounding to 64 bits first would
      // make 1.5 - 2^-70 units a tie and round it up to 2 units.
      {"0x1.7fffffffffffffffffp-16445", least},
      {"0x1.8p-16445", 2 * least},
      {"0x1.4p-16444", 2 * least},
      {"0x1p-16446", 0},
      {"0x1.000000000000000000001p-16446", least},
      {"-0x1p-16447", -0.0L},
      {"0x1.fffffffffffffffcp-16383", std::ldexp(1.0L, -16382) - least},
      {"0x1.fffffffffffffffep-16383", std::ldexp(1.0L, -16382)},
      // Beyond the largest value, once rounded.
      {"0x1.ffffffffffffffffp16383", HUGE_VALL},
      {"-1e4933", -HUGE_VALL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(SameBits(Nearest(c.text), c.expected)) << Nearest(c.text);
  }
}

// The C library's reading of decimal text is correctly rounded: the rounding here must give
// the same bits for every number, normal or subnormal, with few digits or many.
TEST(NearestLongDoubleTest, AgreesWithTheCorrectlyRoundedReader) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> digitCount(1, 40), digit(0, 9), exponent(-4990, 4931);
  // Half of them about the subnormals, from below the least to past the least normal.
  std::uniform_int_distribution<int> subnormalExponent(-4952, -4929);
  for (int k = 0; k < 3000; ++k) {
    // A nonzero leading digit: an exact zero has no sign to agree on.
    std::string text = "0." + std::string(1, static_cast<char>('1' + digit(rng) % 9));
    const int count = digitCount(rng);
    for (int d = 1; d < count; ++d) text += static_cast<char>('0' + digit(rng));
    // Halfway digits every so often, where a rounding twice would go wrong.
    if (k % 3 == 0) text += "5";
    text += "e" + std::to_string(k % 2 == 0 ? exponent(rng) : subnormalExponent(rng));
    if (k % 4 < 2) text = "-" + text;
    SCOPED_TRACE(text);
    const std::optional<long double> reference = ParseReal(text);
    ASSERT_TRUE(reference.has_value());
    EXPECT_TRUE(SameBits(Nearest(text), *reference));
  }
}

}  // namespace
}  // namespace tornal
