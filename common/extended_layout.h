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

inline ExtendedLayout LayoutOf(long double x) {
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof significand,
              sizeof signAndExponent);
  return {significand, signAndExponent & kExtendedSpecialExponent, (signAndExponent & 0x8000) != 0};
}

// The least long double above x, without the library's call: one more in the significand,
// carried into the exponent, up to infinity past the largest.
// Requires: x finite and above zero.
inline long double NextAbove(long double x) {
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  unsigned char* bytes = reinterpret_cast<unsigned char*>(&x);
  std::memcpy(&significand, bytes, sizeof significand);
  std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
  if (significand == ~std::uint64_t{0}) {
    significand = kExtendedIntegerBit;
    ++signAndExponent;
  } else if (++significand == kExtendedIntegerBit && signAndExponent == 0) {
    // The largest subnormal's successor is the smallest normal, whose exponent is 1.
    signAndExponent = 1;
  }
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
  return x;
}

}  // namespace tornal

#endif  // TORNAL_COMMON_EXTENDED_LAYOUT_H_
