// The one rounding rule of the decimal writers: an exact quotient by a power of two, rounded
// to an integer as printf rounds its digits.
#ifndef TORNAL_NUMBER_TEXT_EXACT_ROUNDING_H_
#define TORNAL_NUMBER_TEXT_EXACT_ROUNDING_H_

#include "number_text/uint128.h"

namespace tornal {

enum class DigitRounding {
  kNearestEven,  // as printf rounds in the default rounding mode
  kUp,           // toward +infinity
};

// value / 2^shift rounded as asked, without a branch on the bits cut off, which no predictor
// guesses: adding just under one unit before the shift rounds up; just under a half, and one
// more when the truncated quotient is odd, rounds to the nearest with halfway cases to even.
// Requires: 1 <= shift <= 127; value < 2^128 - 2^shift.
inline Uint128 ShiftRightRounded(Uint128 value, int shift, DigitRounding rounding) {
  const Uint128 unit = static_cast<Uint128>(1) << shift;
  if (rounding == DigitRounding::kUp) return (value + (unit - 1)) >> shift;
  const Uint128 odd = (value >> shift) & 1;
  return (value + (unit / 2 - 1) + odd) >> shift;
}

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_EXACT_ROUNDING_H_
