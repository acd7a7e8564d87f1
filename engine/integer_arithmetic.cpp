// The signed 32-bit routines of the exact methods, and the two conversions from extended
// reals to integers that they share.
#include "engine/integer_arithmetic.h"

#include <cmath>
#include <cstdint>

#include "engine/tolerances.h"

namespace tornal {
namespace {

// Lamé: Euclid needs at most five steps per decimal digit of the smaller argument, and a
// positive 32-bit integer has ten digits.
constexpr int kEuclidStepBound = 50;

}  // namespace

// rint rounds in the current mode, which the engine never changes from to-nearest-even;
// nearbyint would give the same result but saves and restores the environment on every call.
long double Round(long double x) { return std::rint(x); }

std::int32_t Trunc(long double x) {
  const long double t = std::trunc(x);
  if (!(t >= -2147483648.0L && t <= 2147483647.0L)) return INT32_MIN;
  return static_cast<std::int32_t>(t);
}

std::int32_t MinLong(std::int32_t a, std::int32_t b) { return a < b ? a : b; }

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
  if (a < b) {
    const std::int32_t t = a;
    a = b;
    b = t;
  }
  for (int step = 0; step < kEuclidStepBound && b != 0; ++step) {
    const std::int32_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

std::int32_t Lcm(std::int32_t a, std::int32_t b) {
  if (a == 0 || b == 0) return a + b;
  const std::int64_t t = static_cast<std::int64_t>(b / Gcd(a, b)) * a;
  if (t > kMaxLong) return 0;
  return static_cast<std::int32_t>(t);
}

void LcmOfList(LongList list, bool& ok, std::int32_t& result) {
  constexpr int kLastIndex = static_cast<int>(sizeof list.item / sizeof list.item[0]) - 1;
  result = list.item[0];
  for (int i = 1; i <= list.last && i <= kLastIndex; ++i) {
    result = Lcm(list.item[i], result);
    if (result == 0) {
      ok = false;
      return;
    }
  }
}

}  // namespace tornal
