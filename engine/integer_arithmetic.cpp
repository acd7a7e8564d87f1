// The signed 32-bit routines of the exact methods, and the two conversions from extended
// reals to integers that they share.
#include "engine/integer_arithmetic.h"

#include <cstdint>

#include "common/extended_layout.h"

namespace tornal {
namespace {

// Lamé: Euclid needs at most five steps per decimal digit of the smaller argument, and a
// positive 32-bit integer has ten digits.
constexpr int kEuclidStepBound = 50;

}  // namespace

ExtendedBits BitsOf(long double x) {
  const ExtendedLayout layout = LayoutOf(x);
  return ExtendedBits{layout.significand,
                      static_cast<int>(layout.biasedExponent) - kExtendedExponentBias,
                      layout.negative};
}

// The integer part is the significand shifted right: no change of the x87 rounding mode,
// which truncl and the conversion to an integer both make, stalling the pipeline.
std::int32_t Trunc(long double x) {
  const ExtendedBits bits = BitsOf(x);
  if (bits.exponent < 0) return 0;  // |x| < 1, zeros and subnormals included
  // |x| >= 2^31, infinities and NaN; the one such value in range, -2^31, gives the same.
  if (bits.exponent > 30) return INT32_MIN;
  const auto magnitude = static_cast<std::int32_t>(bits.significand >> (63 - bits.exponent));
  return bits.negative ? -magnitude : magnitude;
}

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
  if (t > kLargestInt32) return 0;
  return static_cast<std::int32_t>(t);
}

std::optional<std::int32_t> LcmOfList(const Int32List& list) {
  constexpr int kLastIndex = static_cast<int>(sizeof list.item / sizeof list.item[0]) - 1;
  std::int32_t result = list.item[0];
  for (int i = 1; i <= list.last && i <= kLastIndex; ++i) {
    result = Lcm(list.item[i], result);
    if (result == 0) return std::nullopt;
  }
  return result;
}

}  // namespace tornal
