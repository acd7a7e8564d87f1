// The one rounding rule of the decimal writers: an exact quotient by a power of two, cut to an
// integer, and whether the cut part sends it one up.
#ifndef TORNAL_CONSOLE_EXACT_ROUNDING_H_
#define TORNAL_CONSOLE_EXACT_ROUNDING_H_

#include "console/uint128.h"

namespace tornal {

enum class DigitRounding {
  kNearestEven,  // as printf rounds in the default rounding mode
  kUp,           // toward +infinity
};

// Whether a truncated quotient goes one up, from the first bit cut off (worth a half) and
// whether any bit below it is set.
constexpr bool RoundsUp(DigitRounding rounding, bool truncatedOdd, bool half, bool belowHalf) {
  if (rounding == DigitRounding::kUp) return half || belowHalf;
  return half && (belowHalf || truncatedOdd);
}

// value / 2^shift rounded as asked. Requires: 1 <= shift <= 127.
inline Uint128 ShiftRightRounded(Uint128 value, int shift, DigitRounding rounding) {
  const Uint128 truncated = value >> shift;
  const Uint128 halfBit = static_cast<Uint128>(1) << (shift - 1);
  const bool up = RoundsUp(rounding, (truncated & 1) != 0, (value & halfBit) != 0,
                           (value & (halfBit - 1)) != 0);
  return truncated + (up ? 1 : 0);
}

}  // namespace tornal

#endif  // TORNAL_CONSOLE_EXACT_ROUNDING_H_
