// The powers of ten of the decimal writers, exact: 128 bits for the digits they gather, 256
// for the products that carry a significand to a decimal power.
#ifndef TORNAL_NUMBER_TEXT_POWERS_OF_TEN_H_
#define TORNAL_NUMBER_TEXT_POWERS_OF_TEN_H_

#include <cstdint>

#include "number_text/uint128.h"

namespace tornal {

// The largest power held: below 2^216, so a 64-bit significand times it stays below 2^280.
constexpr int kMaxPowerOfTen = 65;
constexpr int kPowerOfTenLimbs = 4;
constexpr int kLimbBits = 64;

// 10^p in 64-bit limbs, the lowest first.
struct PowersOfTenTable {
  std::uint64_t limb[kMaxPowerOfTen + 1][kPowerOfTenLimbs];
};

constexpr PowersOfTenTable MakePowersOfTen() {
  PowersOfTenTable powers{};
  powers.limb[0][0] = 1;
  for (int p = 1; p <= kMaxPowerOfTen; ++p) {
    Uint128 carry = 0;
    for (int i = 0; i < kPowerOfTenLimbs; ++i) {
      const Uint128 product = static_cast<Uint128>(powers.limb[p - 1][i]) * 10 + carry;
      powers.limb[p][i] = static_cast<std::uint64_t>(product);
      carry = product >> kLimbBits;
    }
  }
  return powers;
}

inline constexpr PowersOfTenTable kPowersOfTen = MakePowersOfTen();

// Requires: 0 <= p <= 38, the powers below 2^128.
constexpr Uint128 PowerOfTen(int p) {
  return static_cast<Uint128>(kPowersOfTen.limb[p][1]) << kLimbBits | kPowersOfTen.limb[p][0];
}

// Requires: 0 <= p <= 19, the powers below 2^64.
constexpr std::uint64_t PowerOfTen64(int p) { return kPowersOfTen.limb[p][0]; }

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_POWERS_OF_TEN_H_
