#include "number_text/radius_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "tests/binary128_decimal.h"

namespace tornal {
namespace {

std::string Written(long double radius) {
  char text[kRadiusCapacity];
  const std::size_t size = FormatRadiusDigits(radius, text);
  EXPECT_EQ(size, std::strlen(text));
  return std::string(text, size);
}

// The power of ten of the text's leading digit.
int LeadingPower(const std::string& text) {
  const std::size_t exponent = text.find('e');
  if (exponent != std::string::npos) return std::atoi(text.c_str() + exponent + 1);
  if (text.compare(0, 2, "0.") == 0) return -static_cast<int>(text.find_first_not_of('0', 2) - 1);
  return static_cast<int>(text.find('.') == std::string::npos ? text.size() : text.find('.')) - 1;
}

TEST(FormatRadiusDigitsTest, TwoDigitsRoundedUp) {
  struct Case {
    long double radius;
    const char* expected;
  };
  const long double one = 1;
  const Case cases[] = {
      // Zeros, and radii that are two-digit decimals: written exactly.
      {0, "0"},
      {-0.0L, "0"},
      {3, "3"},
      {0.5L, "0.5"},
      {0.25L, "0.25"},
      {120, "120"},
      {1e21L, "1e21"},
      // Everything else: the next two-digit decimal above, carrying into the next power.
      {0.251L, "0.26"},
      {125, "130"},
      {9.96L, "10"},
      {99.5L, "100"},
      {0.0009765625L, "0.00098"},
      {std::ldexp(one, -20), "9.6e-7"},
      {0.1L, "0.11"},                     // just above 0.1
      {one + std::ldexp(one, -63), "1.1"},
      // Just below a two-digit decimal, reading back as it: that decimal.
      {1e-5L, "1e-5"},
      {2.2e-19L, "2.2e-19"},
      {1e-300L, "1e-300"},
      // The ends of the range.
      {LDBL_MAX, "1.2e4932"},
      {std::ldexp(one, -16445), "3.7e-4951"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Written(c.radius), c.expected);
  }
}

TEST(FormatRadiusDigitsTest, NeverBelowTheRadiusNorAUnitAbove) {
  std::mt19937_64 random(20261224);
  constexpr int kRadii = 8000;
  for (int k = 0; k < kRadii; ++k) {
    // Random significands at every exponent, subnormals included, and radii near decimals.
    const long double fraction = static_cast<long double>(random() >> 1) / 0x1p63L;
    long double radius = std::ldexp(fraction, static_cast<int>(random() % 32880) - 16445);
    if (k % 4 == 0) {
      radius = std::strtold((std::to_string(random() % 100) + "e-20").c_str(), nullptr);
    }
    if (!(radius > 0) || std::isinf(radius)) continue;
    const std::string text = Written(radius);
    SCOPED_TRACE(text);
    ASSERT_LT(text.size(), kRadiusCapacity);
    const Binary128 written = DecimalIn128(text);
    EXPECT_GE(written, static_cast<Binary128>(radius));
    // One unit of the second digit less would be below the radius.
    const Binary128 unit = DecimalIn128("1e" + std::to_string(LeadingPower(text) - 1));
    EXPECT_LT(written - unit, static_cast<Binary128>(radius));
  }
}

}  // namespace
}  // namespace tornal
