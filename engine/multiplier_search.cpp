// The multiplier search without trying every m. The plain search tests m = 1, 2, ... up to a
// million; here the first few m are tested that way and the rest is settled in exact integer
// arithmetic on the fractional part of c, with the same result for every c.
//
// Why it is the same m. Write ||x|| for the distance from x to the nearest integer and fl(x)
// for x rounded to long double. The plain test of m is ||fl(m·c)|| < T, T = kIntegerTolerance:
// fl(m·c) - Round(fl(m·c)) is exact (Sterbenz), and so is its magnitude.
//  1. Range. |fl(m·c)| = fl(m·|c|) never decreases with m, so the plain search leaves the
//     range exactly at the first m past N, the last m in range (found by bisection), and its
//     result is the smallest qualifying m in 1..N, or 0.
//  2. Rounding. For m <= N, |m·c| < 2^k with 2^k > fl(N·|c|), so |fl(m·c) - m·c| <= ulp/2
//     < δ = 2^(k-1) units of 2^-63 (at least one unit). As ||.|| moves by at most the change
//     of its argument, ||m·c|| + δ < T makes m qualify, and a qualifying m has
//     ||m·c|| < T + δ.
//  3. Exact residues. ||m·c|| = ||m·f|| for f the fractional part of |c|. With u = floor(f·2^63)
//     and r(m) = m·u mod 2^63, min(r, 2^63 - r) is ||m·u/2^63|| in units of 2^-63 and lies
//     within m <= N units of ||m·f||. In units, with t = floor(T·2^63): every m with
//     min(r, 2^63 - r) <= sure = t - δ - N - 2 qualifies, and every qualifying m has
//     min(r, 2^63 - r) <= near = t + δ + N + 2.
//  4. Let s be the smallest m with min(r, 2^63 - r) <= sure (none beyond N). s qualifies. An m
//     below s qualifies only from one of the two bands r in (sure, near] and 2^63 - r in
//     (sure, near], and each band holds at most one m below s: two of them, m < m', would
//     give r(m' - m) within near - sure - 1 <= sure of 0 (mod 2^63), with 1 <= m' - m < s
//     (near <= 2·sure + 1 holds for every δ and N, see kToleranceUnits below).
//  So the answer is the first qualifying m among the smallest m of each band, if below s, and
// s; each of the three is found by FirstHit and tested exactly as the plain search tests it.
#include "engine/multiplier_search.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "engine/integer_arithmetic.h"
#include "engine/tolerances.h"

namespace tornal {
namespace {

// Multipliers tested one by one before the exact search: cheaper for short decimals, and
// they meet NaN, values beyond the range and values already near an integer.
constexpr std::int32_t kPlainMultipliers = 16;
// Residues are counted in units of 2^-63.
constexpr std::uint64_t kUnitsPerOne = std::uint64_t{1} << 63;
// The tolerance in units, rounded down.
constexpr std::uint64_t kToleranceUnits =
    static_cast<std::uint64_t>(kIntegerTolerance * 9223372036854775808.0L);
// δ < 2^30 units, as every product in range is below 2^31.
constexpr std::uint64_t kMaxRoundingUnits = std::uint64_t{1} << 30;
static_assert(kToleranceUnits > 3 * kMaxRoundingUnits + 3 * kMultiplierLimit + 5,
              "the two bands must be narrower than the sure window");
// FirstHit halves its modulus every two levels, starting below 2^64.
constexpr int kMaxLevels = 130;

enum class Outcome { kQualifies, kOutOfRange, kNo };

// The plain search's test of one m.
Outcome Test(std::int32_t m, long double c) {
  const long double mc = static_cast<long double>(m) * c;
  if (!(std::fabs(mc) <= kLargestInt32)) return Outcome::kOutOfRange;
  if (std::fabs(mc - Round(mc)) < kIntegerTolerance) return Outcome::kQualifies;
  return Outcome::kNo;
}

// The largest m <= kMultiplierLimit with fl(m·magnitude) in range. Requires: first in range.
std::int32_t LastInRange(long double magnitude, std::int32_t first) {
  std::int32_t in = first;
  std::int32_t out = kMultiplierLimit + 1;
  if (static_cast<long double>(kMultiplierLimit) * magnitude <= kLargestInt32) {
    return kMultiplierLimit;
  }
  for (int step = 0; step < 32 && out - in > 1; ++step) {
    const std::int32_t mid = in + (out - in) / 2;
    if (static_cast<long double>(mid) * magnitude <= kLargestInt32) {
      in = mid;
    } else {
      out = mid;
    }
  }
  return in;
}

// The smallest x in 1..bound with lo <= a·x mod m <= hi, or 0 when there is none.
// Requires: 1 <= lo <= hi < m <= 2^63, a < m, bound < 2^32.
// If some multiple a·k lies in [lo, hi], the smallest k is the answer. Otherwise a solution
// wraps: a·x - m·y lies in [lo, hi] for some y >= 1; since [lo, hi] is then shorter than a and
// holds no multiple of a, that means a - hi mod a <= (m mod a)·y mod a <= a - lo mod a, a
// problem of the same kind with modulus a. The smallest x for a valid y is
// ceil((lo + m·y) / a), increasing in y, so the smallest y gives the smallest x, and x <= bound
// exactly when y <= (a·bound - lo) div m.
std::uint64_t FirstHit(std::uint64_t a, std::uint64_t m, std::uint64_t lo, std::uint64_t hi,
                       std::uint64_t bound) {
  struct Level {
    std::uint64_t a, m, lo;
  };
  Level levels[kMaxLevels];
  for (int depth = 0; depth < kMaxLevels; ++depth) {
    if (a == 0) return 0;
    const std::uint64_t k = (lo - 1) / a + 1;
    if (k > bound) return 0;
    if (a * k <= hi) {
      std::uint64_t x = k;
      for (int i = depth - 1; i >= 0; --i) {
        const Level& level = levels[i];
        const unsigned __int128 top = level.lo + static_cast<unsigned __int128>(level.m) * x;
        x = static_cast<std::uint64_t>((top + level.a - 1) / level.a);
      }
      return x;
    }
    // No multiple of a in [lo, hi]: both lie just above a·(k - 1).
    levels[depth] = Level{a, m, lo};
    const std::uint64_t below = a * (k - 1);
    const std::uint64_t nextLo = a - (hi - below);
    const std::uint64_t nextHi = a - (lo - below);
    bound = static_cast<std::uint64_t>((static_cast<unsigned __int128>(a) * bound - lo) / m);
    const std::uint64_t nextA = m % a;
    m = a;
    a = nextA;
    lo = nextLo;
    hi = nextHi;
  }
  return 0;  // not reached: a falls to 0 first
}

// floor(f·2^63) for f the fractional part of magnitude, from its bits. Requires: magnitude
// finite and normal or zero.
std::uint64_t FractionUnits(long double magnitude) {
  const ExtendedBits bits = BitsOf(magnitude);
  if (bits.exponent >= 63) return 0;  // an integer
  if (bits.exponent >= 0) {
    const std::uint64_t fractionBits =
        bits.significand & ((std::uint64_t{1} << (63 - bits.exponent)) - 1);
    return fractionBits << bits.exponent;
  }
  if (bits.exponent < -63) return 0;
  return bits.significand >> -bits.exponent;
}

std::uint64_t Smaller(std::uint64_t x, std::uint64_t y) {
  if (x == 0) return y;
  if (y == 0) return x;
  return x < y ? x : y;
}

// The smallest m in 1..last with r(m) = 0 or within `window` of 0 on either side, or 0.
std::uint64_t FirstNearZero(std::uint64_t u, std::uint64_t window, std::uint64_t last) {
  std::uint64_t exact = 0;
  if (u == 0) {
    exact = 1;
  } else {
    const int twos = __builtin_ctzll(u);
    if (63 - twos < 32 && (std::uint64_t{1} << (63 - twos)) <= last) {
      exact = std::uint64_t{1} << (63 - twos);
    }
  }
  const std::uint64_t above = FirstHit(u, kUnitsPerOne, 1, window, last);
  const std::uint64_t below =
      FirstHit(u, kUnitsPerOne, kUnitsPerOne - window, kUnitsPerOne - 1, last);
  return Smaller(exact, Smaller(above, below));
}

}  // namespace

std::int32_t SmallestMultiplier(long double c) {
  if (c == 0) return 1;
  for (std::int32_t m = 1; m <= kPlainMultipliers; ++m) {
    const Outcome outcome = Test(m, c);
    if (outcome == Outcome::kQualifies) return m;
    if (outcome == Outcome::kOutOfRange) return 0;
  }

  // Now c is finite and kPlainMultipliers·|c| is in range.
  const long double magnitude = std::fabs(c);
  const std::int32_t last = LastInRange(magnitude, kPlainMultipliers);
  // 2^k > fl(last·|c|) >= 2^(k - 1).
  const int k = BitsOf(static_cast<long double>(last) * magnitude).exponent + 1;
  const std::uint64_t rounding = k >= 1 ? std::uint64_t{1} << (k - 1) : 1;
  const std::uint64_t sure = kToleranceUnits - rounding - static_cast<std::uint64_t>(last) - 2;
  const std::uint64_t near = kToleranceUnits + rounding + static_cast<std::uint64_t>(last) + 2;
  const std::uint64_t u = FractionUnits(magnitude);

  const std::uint64_t s = FirstNearZero(u, sure, static_cast<std::uint64_t>(last));
  const std::uint64_t beforeS = s == 0 ? static_cast<std::uint64_t>(last) : s - 1;
  std::uint64_t bandAbove = FirstHit(u, kUnitsPerOne, sure + 1, near, beforeS);
  std::uint64_t bandBelow =
      FirstHit(u, kUnitsPerOne, kUnitsPerOne - near, kUnitsPerOne - sure - 1, beforeS);
  if (bandAbove > bandBelow) {
    const std::uint64_t t = bandAbove;
    bandAbove = bandBelow;
    bandBelow = t;
  }
  for (std::uint64_t m : {bandAbove, bandBelow, s}) {
    if (m != 0 && Test(static_cast<std::int32_t>(m), c) == Outcome::kQualifies) {
      return static_cast<std::int32_t>(m);
    }
  }
  return 0;
}

}  // namespace tornal
