// Signed 32-bit integer routines shared by the exact methods, and the conversions from
// extended reals to integers.
#ifndef TORNAL_ENGINE_INTEGER_ARITHMETIC_H_
#define TORNAL_ENGINE_INTEGER_ARITHMETIC_H_

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "common/extended_layout.h"

namespace tornal {

// Largest magnitude that may be turned into a signed 32-bit integer.
constexpr std::int32_t kLargestInt32 = std::numeric_limits<std::int32_t>::max();

// Up to 31 signed 32-bit integers, item[0..last].
struct Int32List {
  std::int32_t item[31];
  std::uint8_t last;
};

// Nearest integer, halfway cases to the even one; stays extended. rint rounds in the current
// mode, which the engine never changes from to-nearest-even; nearbyint would give the same
// result but saves and restores the environment on every call.
inline long double Round(long double x) { return std::rint(x); }
// The fields of the 80-bit extended format: for normal x, |x| = significand·2^(exponent - 63)
// with bit 63 of the significand set. Zeros and subnormals have exponent -16383.
struct ExtendedBits {
  std::uint64_t significand;
  int exponent;
  bool negative;
};
ExtendedBits BitsOf(long double x);

// Below this in magnitude, integers are read from their bits by SmallIntegerOf.
constexpr int kSmallIntegerBits = 62;

// x when it is an integer of magnitude below 2^62, read from its bits without the x87 unit,
// which is slow at rounding; nothing for any other x. Both zeros give 0.
inline std::optional<std::int64_t> SmallIntegerOf(long double x) {
  const ExtendedLayout layout = LayoutOf(x);
  if (layout.biasedExponent == 0) {
    if (layout.significand != 0) return std::nullopt;  // a subnormal
    return 0;
  }
  const int exponent = static_cast<int>(layout.biasedExponent) - kExtendedExponentBias;
  if (exponent < 0 || exponent >= kSmallIntegerBits) return std::nullopt;
  // The integer bit must be set, and every bit below the binary point clear.
  if ((layout.significand & kExtendedIntegerBit) == 0) return std::nullopt;
  if ((layout.significand << (exponent + 1)) != 0) return std::nullopt;
  const auto magnitude = static_cast<std::int64_t>(layout.significand >> (63 - exponent));
  return layout.negative ? -magnitude : magnitude;
}

// Toward zero, to 32 bits; a value outside the 32-bit range gives -2147483648.
std::int32_t Trunc(long double x);
// An integral value as a 32-bit integer. Requires: x integral, |x| <= 2147483647.
// Through double, which holds it exactly and converts without changing the x87 rounding
// mode; the direct conversion changes it twice, which stalls the x87 pipeline.
inline std::int32_t ToInt32(long double x) {
  return static_cast<std::int32_t>(static_cast<double>(x));
}

// Requires: a > 0, b > 0.
std::int32_t Gcd(std::int32_t a, std::int32_t b);
// Least common multiple, or 0 when it exceeds 2147483647. Requires: a >= 0, b >= 0.
std::int32_t Lcm(std::int32_t a, std::int32_t b);
// The least common multiple of item[0..last]; nothing when it exceeds 2147483647.
std::optional<std::int32_t> LcmOfList(const Int32List& list);

}  // namespace tornal

#endif  // TORNAL_ENGINE_INTEGER_ARITHMETIC_H_
