/*
 * Checks the rounding, truncation, conversion and gcd/lcm helpers with tables of edge cases, and
 * two of them also with seeded random sweeps against a plainer calculation. Round is pinned by its
 * table first, since the expectation for SmallIntegerOf is built on it. The helpers signal failure
 * in different ways, and the tables fix each one: an empty optional, INT32_MIN from Trunc, or 0
 * from Lcm. The seeds are constants, so a failing draw comes back on the next run.
 */
#include "engine/integer_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace tornal {
namespace {

TEST(IntegerArithmeticTest, RoundTiesToEven) {
  struct Case {
    long double x, expected;
  };
  const Case cases[] = {
      // Halfway cases go to the even neighbour.
      {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {2147483647.5L, 2147483648.0L},
      // Others to the nearest; the result stays extended, so it may be beyond 32 bits.
      {1.4999999L, 1}, {-1.5000001L, -2}, {7, 7}, {1e20L, 1e20L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Round(" << c.x << ")");
    EXPECT_EQ(Round(c.x), c.expected);
  }
  // EXPECT_EQ takes -0 and 0 as equal, so the sign needs a check of its own.
  EXPECT_TRUE(std::signbit(Round(-0.5L)));  // stays extended: a negative zero
}

// Read from the bits, the same as an exact comparison with the rounded value, up to 2^62.
TEST(IntegerArithmeticTest, SmallIntegerOfAgreesWithRounding) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double values[] = {0, -0.0L, 1, -1, 0.5L, -1.5L, 3, 2147483647, -2147483648.0L,
                                0x1p62L - 1, -(0x1p62L - 1), 0x1p62L, 0x1p61L + 0.5L, 1e30L,
                                std::numeric_limits<long double>::denorm_min(), 0x1p-20L, inf,
                                -inf, std::numeric_limits<long double>::quiet_NaN()};
  std::mt19937_64 rng(7);
  std::vector<long double> drawn(std::begin(values), std::end(values));
  for (int i = 0; i < 20000; ++i) {
    // The random shift of 0 to 63 varies the bit length, so small integers turn up as well as huge
    // ones. Dividing by 1 to 4 and scaling by 2^-12 to 2^11 then mixes in fractions and values
    // beyond 2^62.
    const auto integer = static_cast<std::int64_t>(rng() >> (rng() % 64));
    const long double x =
        static_cast<long double>(integer) / static_cast<long double>(1 + rng() % 4);
    drawn.push_back(std::ldexp(rng() % 2 == 0 ? x : -x, static_cast<int>(rng() % 24) - 12));
  }
  for (const long double x : drawn) {
    SCOPED_TRACE(testing::Message() << "x = " << x);
    const std::optional<std::int64_t> read = SmallIntegerOf(x);
    // Both conditions are needed: NaN fails the equality, while an infinity equals its own
    // rounding and is stopped only by the bound. 2^62 itself is already outside.
    const bool expected = x == Round(x) && std::fabs(x) < 0x1p62L;
    ASSERT_EQ(read.has_value(), expected);
    if (read) {
      ASSERT_EQ(static_cast<long double>(*read), x);
    }
  }
}

TEST(IntegerArithmeticTest, TruncTowardZeroOrMinimumOutsideTheRange) {
  struct Case {
    long double x;
    std::int32_t expected;
  };
  const long double inf = std::numeric_limits<long double>::infinity();
  // INT32_MIN is both the out-of-range answer and a genuine result: -2147483648.9 truncates to it
  // legitimately, so the return value alone can't tell the two apart.
  const Case cases[] = {
      // Toward zero.
      {2.9L, 2},
      {-2.9L, -2},
      {-0.5L, 0},
      // The ends of the range, fractions included.
      {2147483647.9L, 2147483647},
      {-2147483648.9L, INT32_MIN},
      // Outside it.
      {2147483648.0L, INT32_MIN},
      {3e9L, INT32_MIN},
      {-3e9L, INT32_MIN},
      {inf, INT32_MIN},
      {std::numeric_limits<long double>::quiet_NaN(), INT32_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Trunc(" << c.x << ")");
    EXPECT_EQ(Trunc(c.x), c.expected);
  }
}

// Trunc as it reads: truncl, the range check, the conversion.
std::int32_t PlainTrunc(long double x) {
  // Truncation comes before the range check, so 2147483647.9 becomes 2147483647 and passes. The
  // negated condition also sends NaN to INT32_MIN, since its comparisons are false.
  const long double t = std::trunc(x);
  if (!(t >= -2147483648.0L && t <= 2147483647.0L)) return INT32_MIN;
  return static_cast<std::int32_t>(t);
}

TEST(IntegerArithmeticTest, TruncFromTheBitsAsTheConversion) {
  std::mt19937_64 rng(20240612);
  const auto sign = [&rng] { return rng() % 2 == 0 ? 1.0L : -1.0L; };
  for (int i = 0; i < 20000; ++i) {
    // Every binade from below 2^-70 to beyond 2^40, and the neighbours of integers.
    const long double x = sign() * std::ldexp(1 + std::ldexp(static_cast<long double>(rng()), -64),
                                              static_cast<int>(rng() % 112) - 70);
    // Values one step from an integer show up a wrong bit cut: just below 5 must give 4, just
    // above it 5.
    const long double whole = std::round(x);
    for (long double y : {x, whole, std::nextafter(whole, 0.0L), std::nextafter(whole, 3e9L)}) {
      ASSERT_EQ(Trunc(y), PlainTrunc(y)) << y;
    }
  }
  const long double inf = std::numeric_limits<long double>::infinity();
  // The steps next to the limits decide the range check: just above -2147483649 still truncates to
  // -2147483648, and just below 2147483648 gives 2147483647.
  for (long double y : {0.0L, -0.0L, std::numeric_limits<long double>::denorm_min(), -inf,
                        std::numeric_limits<long double>::max(), -2147483648.0L,
                        std::nextafter(-2147483648.0L, 0.0L), std::nextafter(-2147483649.0L, 0.0L),
                        std::nextafter(2147483648.0L, 0.0L)}) {
    EXPECT_EQ(Trunc(y), PlainTrunc(y)) << y;
  }
}

TEST(IntegerArithmeticTest, ToInt32KeepsIntegralValues) {
  // The values are whole and fit 32 bits, so the cast used as reference is well defined.
  for (long double x : {0.0L, -0.0L, 1.0L, -7.0L, 2147483647.0L, -2147483647.0L, 65536.0L}) {
    EXPECT_EQ(ToInt32(x), static_cast<std::int32_t>(x)) << x;
  }
}

TEST(IntegerArithmeticTest, GcdLcm) {
  struct Case {
    std::int32_t a, b, gcd, lcm;
  };
  // 46340 · 46341 = 2147441940 still fits below 2147483647, whereas 65536 · 65537 = 4295032832
  // does not and yields 0.
  const Case cases[] = {
      {12, 18, 6, 36},
      {18, 12, 6, 36},
      {7, 7, 7, 7},
      {1, 6, 1, 6},
      {4, 6, 2, 12},
      {46340, 46341, 1, 2147441940},
      {2147483647, 1, 1, 2147483647},
      // Overflow of the product gives 0.
      {65536, 65537, 1, 0},
      {2, 2147483647, 1, 0},
      // The longest Euclid run in 32 bits: consecutive Fibonacci numbers.
      {1836311903, 1134903170, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    EXPECT_EQ(Gcd(c.a, c.b), c.gcd);
    EXPECT_EQ(Lcm(c.a, c.b), c.lcm);
  }
  // A zero argument gives the other one.
  EXPECT_EQ(Lcm(0, 5), 5);
  EXPECT_EQ(Lcm(5, 0), 5);
  EXPECT_EQ(Lcm(0, 0), 0);
}

TEST(IntegerArithmeticTest, LcmOfList) {
  struct Case {
    const char* name;
    Int32List list;
    std::optional<std::int32_t> lcm;
  };
  // The number after the entries is the index of the last one used, so {9, 4} with 0 gives 9. In
  // the midway case 65537 and 65536 overflow to 0, and Lcm(0, 3) would return 3: a fold from the
  // front has to notice the 0 at once, not at the end.
  const Case cases[] = {
      {"multipliers of x² - 1.25x + 0.375", {{1, 4, 8}, 2}, 8},
      {"one entry", {{9, 4}, 0}, 9},
      {"two entries", {{2, 3}, 1}, 6},
      {"overflow", {{1, 65536, 65537}, 2}, std::nullopt},
      {"overflow midway", {{65537, 65536, 3}, 2}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LcmOfList(c.list), c.lcm);
  }
}

}  // namespace
}  // namespace tornal
