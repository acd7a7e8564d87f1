#include "number_text/ten_decimals.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "tests/ten_decimals_comparison.h"

namespace tornal {
namespace {

std::string Format(long double value) {
  char out[kTenDecimalsCapacity];
  const std::size_t length = FormatTenDecimals(value, out);
  return std::string(out, length);
}

TEST(FormatTenDecimalsTest, NamedValues) {
  struct Case {
    const char* name;
    long double value;
    std::string expected;
  };
  const long double infinity = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const Case cases[] = {
      // Zeros and values rounding to zero keep the sign bit's minus sign.
      {"zero", 0, "0.0000000000"},
      {"negative zero", -0.0L, "-0.0000000000"},
      {"negative, rounds to zero", -1e-12L, "-0.0000000000"},
      {"smallest subnormal", -LDBL_TRUE_MIN, "-0.0000000000"},
      {"pseudo-denormal", LongDoubleFromBits(0, 0x8000000000000001ULL), "0.0000000000"},
      {"2^-35 rounds down", std::ldexp(1.0L, -35), "0.0000000000"},
      {"2^-34 rounds up", std::ldexp(1.0L, -34), "0.0000000001"},
      // Exactly halfway: to the even tenth decimal, whatever the integer part.
      {"1/2048 stays even", 1.0L / 2048, "0.0004882812"},
      {"3/2048 goes up to even", 3.0L / 2048, "0.0014648438"},
      {"-(1 + 1/2048) stays even", -(1 + 1.0L / 2048), "-1.0004882812"},
      {"5 + 3/2048 goes up to even", 5 + 3.0L / 2048, "5.0014648438"},
      // Rounding carries into the integer part.
      {"just below one", 1 - std::ldexp(1.0L, -40), "1.0000000000"},
      {"just below -10", -(10 - std::ldexp(1.0L, -40)), "-10.0000000000"},
      // Ordinary values: the exact binary value, not the decimal that was typed.
      {"one", 1, "1.0000000000"},
      {"0.1", 0.1L, "0.1000000000"},
      {"2.00000000005", 2.00000000005L, "2.0000000001"},
      {"-123456789.5", -123456789.5L, "-123456789.5000000000"},
      // Edges of the integer arithmetic.
      {"2^62 + 1/2", std::ldexp(1.0L, 62) + 0.5L, "4611686018427387904.5000000000"},
      {"2^64 - 1", std::ldexp(1.0L, 64) - 1, "18446744073709551615.0000000000"},
      {"2^64", std::ldexp(1.0L, 64), "18446744073709551616.0000000000"},
      {"10^20, zeros past the 19th digit", 1e20L, "100000000000000000000.0000000000"},
      {"10^27", 1e27L, "1000000000000000000000000000.0000000000"},
      {"largest below 2^128", std::ldexp(1.0L, 128) - std::ldexp(1.0L, 64),
       "340282366920938463444927863358058659840.0000000000"},
      {"2^128, the C library's", -std::ldexp(1.0L, 128),
       "-340282366920938463463374607431768211456.0000000000"},
      // Not finite: left to the C library.
      {"infinity", -infinity, "-inf"},
      {"NaN", nan, "nan"},
      {"unnormal", LongDoubleFromBits(16383, 0x4000000000000000ULL), "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Format(c.value), c.expected);
    EXPECT_EQ(MismatchWithCLibrary(c.value), "");
  }
}

TEST(FormatTenDecimalsTest, WidestValueFillsTheCapacity) {
  char out[kTenDecimalsCapacity];
  EXPECT_EQ(FormatTenDecimals(-LDBL_MAX, out), kTenDecimalsCapacity - 1);
  EXPECT_EQ(MismatchWithCLibrary(-LDBL_MAX), "");
}

// Powers of two and ten with their neighbours, from where ten decimals round to zero to past
// the largest integers done without the C library; the far ends are drawn in the sweeps.
TEST(FormatTenDecimalsTest, PowersOfTwoAndTen) {
  struct Case {
    int base;
    int lowest;
    int highest;
  };
  const Case cases[] = {{2, -160, 140}, {10, -50, 42}};
  const long double infinity = std::numeric_limits<long double>::infinity();
  for (const Case& c : cases) {
    for (int k = c.lowest; k <= c.highest; ++k) {
      const long double power = std::strtold(
          ((c.base == 2 ? "0x1p" : "1e") + std::to_string(k)).c_str(), nullptr);
      for (const long double value :
           {power, std::nextafter(power, 0.0L), -std::nextafter(power, infinity)}) {
        EXPECT_EQ(MismatchWithCLibrary(value), "") << c.base << "^" << k;
      }
    }
  }
}

TEST(FormatTenDecimalsTest, SeededSweeps) {
  constexpr std::uint64_t kSeed = 20261222;
  // A broken rule shows in a few values; thousands of failures would only bury them.
  constexpr int kMismatchesShown = 5;
  for (const TenDecimalsDrawKind& kind : kTenDecimalsDrawKinds) {
    SCOPED_TRACE(kind.name);
    TenDecimalsDraws draws(kSeed);
    int mismatches = 0;
    for (int i = 0; i < kind.testCount && mismatches < kMismatchesShown; ++i) {
      const std::string mismatch = MismatchWithCLibrary((draws.*kind.draw)());
      if (!mismatch.empty()) {
        ADD_FAILURE() << mismatch;
        ++mismatches;
      }
    }
  }
}

}  // namespace
}  // namespace tornal
