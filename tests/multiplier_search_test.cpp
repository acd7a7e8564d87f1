#include "engine/multiplier_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>

#include "engine/integer_arithmetic.h"
#include "engine/tolerances.h"

namespace tornal {
namespace {

// The search as it reads: every m in turn.
std::int32_t PlainSearch(long double c) {
  if (c == 0) return 1;
  for (std::int32_t m = 1; m <= kMultiplierLimit; ++m) {
    const long double mc = static_cast<long double>(m) * c;
    if (!(std::fabs(mc) <= kLargestInt32)) return 0;
    if (std::fabs(mc - Round(mc)) < kIntegerTolerance) return m;
  }
  return 0;
}

using Draw = std::function<long double(std::mt19937_64&)>;

long double Uniform(std::mt19937_64& rng, long double lo, long double hi) {
  return lo + (hi - lo) * std::ldexp(static_cast<long double>(rng()), -64);
}

long double Sign(std::mt19937_64& rng) { return rng() % 2 == 0 ? 1 : -1; }

int Between(std::mt19937_64& rng, int lo, int hi) {
  return lo + static_cast<int>(rng() % static_cast<std::uint64_t>(hi - lo + 1));
}

// ±(n + (k + t)/q) for a whole n and k: at the multiplier q the distance is the tolerance
// t·(1 + tiny), where the rounding of m·c decides. With exitFactor > 0, n is chosen so that
// m·c leaves the range near exitFactor·q, which keeps the plain search short.
long double AtBoundary(std::mt19937_64& rng, int maxDenominator, int exitFactor) {
  const long double tiny = Between(rng, -64, 64) * std::ldexp(1.0L, -Between(rng, 20, 62));
  const int q = Between(rng, 2, maxDenominator);
  const long double k = Between(rng, 1, q - 1);
  const long double t = Sign(rng) * kIntegerTolerance * (1 + tiny);
  const long double n =
      exitFactor > 0 ? std::floor(kLargestInt32 / (exitFactor * q)) : Between(rng, 0, 99);
  return Sign(rng) * (n + (k + t) / q);
}

// m·c leaves the 32-bit range near some m up to maxExit, before or after the multiplier.
long double NearRangeExit(std::mt19937_64& rng, int maxExit) {
  const long double m = Between(rng, 1, maxExit);
  return Sign(rng) * (kLargestInt32 / m) * (1 + Between(rng, -3, 3) * 1e-19L) +
         (rng() % 2) * Between(rng, 1, 7) / 8.0L;
}

struct Case {
  const char* name;
  int draws;
  Draw draw;
};

TEST(MultiplierSearchTest, SameMultiplierAsThePlainSearch) {
  const Case cases[] = {
      // Reals with all their digits: the search usually runs to some m near a million.
      {"reals in (-1, 1)", 24, [](std::mt19937_64& r) { return Uniform(r, -1, 1); }},
      {"reals up to 3000", 12, [](std::mt19937_64& r) { return Uniform(r, -3000, 3000); }},
      {"doubles", 12,
       [](std::mt19937_64& r) { return static_cast<long double>(static_cast<double>(
                                    Uniform(r, -100, 100))); }},
      // Fractions: the multiplier is the denominator or a divisor of it.
      {"p/q, q up to 1000", 400,
       [](std::mt19937_64& r) {
         return static_cast<long double>(Between(r, -100000, 100000)) / Between(r, 1, 1000);
       }},
      {"p/q, q up to 10^6", 20,
       [](std::mt19937_64& r) {
         return static_cast<long double>(Between(r, -5000, 5000)) / Between(r, 1, 1000000);
       }},
      {"n + k/p, p prime near 10^6", 8,
       [](std::mt19937_64& r) {
         const int primes[] = {999983, 999979, 999961, 999959, 999953, 999931};
         return Sign(r) * (Between(r, 0, 3000) + Between(r, 1, 9) / static_cast<long double>(
                                                                      primes[r() % 6]));
       }},
      {"decimals", 150,
       [](std::mt19937_64& r) {
         return Between(r, -999999, 999999) / std::pow(10.0L, Between(r, 1, 6));
       }},
      // The distance at the multiplier equals the tolerance to within a few units of rounding.
      {"boundary", 40, [](std::mt19937_64& r) { return AtBoundary(r, 2000, 0); }},
      {"boundary, far", 16, [](std::mt19937_64& r) { return AtBoundary(r, 1000000, 0); }},
      {"boundary, range exit soon after", 400,
       [](std::mt19937_64& r) { return AtBoundary(r, 2000, Between(r, 2, 8)); }},
      // The range decides.
      {"range exit", 200, [](std::mt19937_64& r) { return NearRangeExit(r, 20000); }},
      {"range exit, far", 16, [](std::mt19937_64& r) { return NearRangeExit(r, 1000000); }},
      {"magnitudes", 100,
       [](std::mt19937_64& r) {
         return Sign(r) * Uniform(r, 1, 2) * std::pow(10.0L, Between(r, -30, 12));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937_64 rng(20240611);
    for (int i = 0; i < c.draws; ++i) {
      const long double x = c.draw(rng);
      ASSERT_EQ(SmallestMultiplier(x), PlainSearch(x)) << "draw " << i << ": " << x;
    }
  }
}

TEST(MultiplierSearchTest, SpecialValues) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const struct {
    const char* name;
    long double c;
  } cases[] = {
      {"zero", 0.0L},
      {"negative zero", -0.0L},
      {"tolerance itself", kIntegerTolerance},
      {"just below the tolerance", std::nextafter(kIntegerTolerance, 0.0L)},
      {"largest magnitude", 2147483647.0L},
      {"just beyond the range", 2147483648.0L},
      {"3e9", -3e9L},
      {"smallest subnormal", std::numeric_limits<long double>::denorm_min()},
      {"largest finite", std::numeric_limits<long double>::max()},
      {"infinity", -inf},
      {"NaN", std::numeric_limits<long double>::quiet_NaN()},
      {"2^-16", 1.0L / 65536},
      {"1/65537", 1.0L / 65537},
      {"3000 + 1/999983", 3000 + 1.0L / 999983},
      {"2000 + 1/999983", 2000 + 1.0L / 999983},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SmallestMultiplier(c.c), PlainSearch(c.c));
  }
}

}  // namespace
}  // namespace tornal
