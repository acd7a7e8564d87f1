// The bytes of an 80-bit extended value as the x87 format lays them out: the 64-bit
// significand with its explicit integer bit, then the sign bit and the 15-bit biased exponent.
// Every layer that takes a value apart for speed reads it here, and only here.
#ifndef TORNAL_COMMON_EXTENDED_LAYOUT_H_
#define TORNAL_COMMON_EXTENDED_LAYOUT_H_

#include <cstdint>
#include <cstring>
#include <limits>

namespace tornal {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the layout is the x87 80-bit format");

constexpr int kExtendedExponentBias = 16383;
constexpr unsigned kExtendedSpecialExponent = 0x7fff;  // infinities and NaNs
constexpr std::uint64_t kExtendedIntegerBit = 1ULL << 63;

struct ExtendedLayout {
  std::uint64_t significand;
  unsigned biasedExponent;  // 0 for zeros and subnormals
  bool negative;
};

// By reference: a value in memory is read where it lies, not copied to the stack first and
// read back in pieces, which stalls the reads.
inline ExtendedLayout LayoutOf(const long double& x) {
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof significand,
              sizeof signAndExponent);
  return {significand, signAndExponent & kExtendedSpecialExponent,
          (signAndExponent & 0x8000) != 0};
}

}  // namespace tornal

#endif  // TORNAL_COMMON_EXTENDED_LAYOUT_H_
