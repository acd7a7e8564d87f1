#include "number_text/round_trip_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "number_text/numbers.h"
#include "tests/binary128_decimal.h"
#include "tests/same_bits.h"

namespace tornal {
namespace {

std::string Written(long double value) {
  char text[kRoundTripCapacity];
  const std::size_t size = FormatRoundTripDigits(value, text);
  EXPECT_EQ(size, std::strlen(text));
  return std::string(text, size);
}

TEST(FormatRoundTripDigitsTest, ShortestWhereExactElseTwentyOneDigits) {
  struct Case {
    long double value;
    const char* expected;
  };
  const long double one = 1;
  const Case cases[] = {
      // Zeros keep their sign bit.
      {0, "0"},
      {-0.0L, "-0"},
      // Exact values in their shortest form, fixed point from 10^-4 to below 10^21.
      {3, "3"},
      {-2, "-2"},
      {0.5L, "0.5"},
      {0.0009765625L, "0.0009765625"},
      {0.0001220703125L, "0.0001220703125"},
      {1e20L, "100000000000000000000"},
      {std::ldexp(one, -20), "9.5367431640625e-7"},
      {1e21L, "1e21"},
      {-99.5L, "-99.5"},
      // Values without an exact short decimal: 21 significant digits.
      {0.1L, "0.100000000000000000001"},
      {1e-4L, "0.000100000000000000000001"},
      {1e-5L, "9.99999999999999999995e-6"},
      {1.5e-30L, "1.49999999999999999996e-30"},
      {one + std::ldexp(one, -63), "1.00000000000000000011"},
      {std::ldexp(one, 70), "1.18059162071741130342e21"},
      // The ends of the range.
      {LDBL_MAX, "1.18973149535723176502e4932"},
      {-LDBL_MIN, "-3.36210314311209350626e-4932"},
      {std::ldexp(one, -16445), "3.64519953188247460253e-4951"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Written(c.value), c.expected);
  }
}

// A number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?(e-?[1-9][0-9]*)?, at most 21
// significant digits.
bool IsJsonNumberOf21Digits(const std::string& text) {
  std::size_t i = text[0] == '-' ? 1 : 0;
  const std::size_t integerStart = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i == integerStart || (text[integerStart] == '0' && i - integerStart > 1)) return false;
  std::string digits = text.substr(integerStart, i - integerStart);
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionStart = ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == fractionStart) return false;
    digits += text.substr(fractionStart, i - fractionStart);
  }
  if (i < text.size() && text[i] == 'e') {
    ++i;
    if (i < text.size() && text[i] == '-') ++i;
    if (i == text.size() || text[i] < '1' || text[i] > '9') return false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  }
  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t last = digits.find_last_not_of('0');
  return i == text.size() && (first == std::string::npos || last - first + 1 <= 21);
}

long double FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
  long double value = 0;
  std::memcpy(&value, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand, &signAndExponent,
              sizeof signAndExponent);
  return value;
}

// Seeded values of every kind: any exponent, near 1 (the fixed-point layouts), subnormals,
// and integers over small powers of two (exact short decimals).
std::vector<long double> SweepValues() {
  std::mt19937_64 random(20261224);
  constexpr std::uint64_t kIntegerBit = 1ULL << 63;
  constexpr int kBias = 16383;
  constexpr int kPerKind = 2000;
  std::vector<long double> values;
  for (int k = 0; k < kPerKind; ++k) {
    const std::uint16_t sign = (random() & 1) << 15;
    const std::uint64_t bits = random();
    values.push_back(FromBits(bits | kIntegerBit, sign | (1 + random() % 0x7FFE)));
    values.push_back(FromBits(bits | kIntegerBit, sign | (kBias - 80 + random() % 160)));
    values.push_back(FromBits(bits & ~kIntegerBit >> (random() % 64), sign));
    const std::int64_t integer = static_cast<std::int64_t>(bits) >> (random() % 64);
    const int places = static_cast<int>(random() % 40);
    values.push_back(std::ldexp(static_cast<long double>(integer), -places));
  }
  return values;
}

TEST(FormatRoundTripDigitsTest, ReadsBackAsTheSameValueWithinItsErrorBound) {
  const long double one = 1;
  for (const long double value : SweepValues()) {
    const std::string text = Written(value);
    SCOPED_TRACE(text);
    ASSERT_LT(text.size(), kRoundTripCapacity);
    EXPECT_TRUE(IsJsonNumberOf21Digits(text));
    EXPECT_TRUE(SameBits(strtold(text.c_str(), nullptr), value));
    const std::optional<long double> read = ParseReal(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(SameBits(*read, value));
    // The bound holds against the text read in 49 more bits, is 0 only for exact text, and
    // stays within a few units of the 21st digit.
    const long double bound = RoundTripDigitsError(value);
    const Binary128 error = DecimalIn128(text) - static_cast<Binary128>(value);
    const Binary128 distance = error < 0 ? -error : error;
    EXPECT_LE(distance, static_cast<Binary128>(bound));
    if (bound == 0) {
      EXPECT_EQ(distance, 0);
    }
    EXPECT_LE(bound, std::fabs(value) * 1e-20L + std::ldexp(one, -16445));
    // The batch's check reads the error of the text written for the record.
    char rewritten[kRoundTripCapacity];
    EXPECT_TRUE(SameBits(WriteRoundTripDigits(value, rewritten).error, bound));
  }
}

}  // namespace
}  // namespace tornal
