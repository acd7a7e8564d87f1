// A long double as the integers the decimal writers work on: its sign, its 64-bit significand
// and the power of two that scales it. The bytes are read through the common layout only.
#ifndef TORNAL_NUMBER_TEXT_BINARY_PARTS_H_
#define TORNAL_NUMBER_TEXT_BINARY_PARTS_H_

#include <cstdint>

#include "common/extended_layout.h"

namespace tornal {

constexpr int kSignificandBits = 64;

// value = (negative ? -1 : 1) · significand · 2^exponent when finite.
struct BinaryParts {
  bool negative;
  bool finite;  // false for infinities, NaNs and unnormals, whose bits are no such value
  bool normal;  // finite with the integer bit set: significand >= 2^63
  std::uint64_t significand;
  int exponent;
};

inline BinaryParts PartsOf(const long double& value) {
  const ExtendedLayout layout = LayoutOf(value);
  const unsigned biased = layout.biasedExponent;
  const bool integerBit = (layout.significand & kExtendedIntegerBit) != 0;
  const bool finite = biased != kExtendedSpecialExponent && (biased == 0 || integerBit);
  // Subnormals carry the exponent of the smallest normal numbers.
  const int exponent =
      static_cast<int>(biased == 0 ? 1 : biased) - kExtendedExponentBias - (kSignificandBits - 1);
  return {layout.negative, finite, finite && integerBit, layout.significand, exponent};
}

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_BINARY_PARTS_H_
