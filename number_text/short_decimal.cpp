// value = m·2^k with m odd. For k < 0 the decimal is m·5^-k / 10^-k, whose digits m·5^-k
// have no trailing zero; for k >= 0 it is the integer m·2^k, each factor 5 of m pairing with a
// factor 2 into a trailing zero. Either way the significant digits form an integer built by
// multiplications that only grow it, so the count stops as soon as it passes the limit.
#include "number_text/short_decimal.h"

#include <cstdint>

#include "number_text/binary_parts.h"
#include "number_text/powers_of_ten.h"
#include "number_text/uint128.h"

namespace tornal {

bool HasShortDecimal(long double value, int digits) {
  return HasShortDecimal(PartsOf(value), digits);
}

bool HasShortDecimal(const BinaryParts& parts, int digits) {
  if (parts.significand == 0) return true;
  std::uint64_t m = parts.significand;
  int k = parts.exponent;
  const int trailingZeros = __builtin_ctzll(m);
  m >>= trailingZeros;
  k += trailingZeros;
  // Below 2^70, so a product by 5 stays far below 2^128.
  const Uint128 limit = PowerOfTen(digits);
  if (k < 0) {
    // 5^32 > 10^22: past that many fives no digits up to 21 hold the value, whatever m.
    constexpr int kMostFives = 31;
    if (-k > kMostFives) return false;
    Uint128 significant = m;
    for (int fives = 0; fives < -k && significant < limit; ++fives) significant *= 5;
    return significant < limit;
  }
  while (k > 0 && m % 5 == 0) {
    m /= 5;
    --k;
  }
  Uint128 significant = m;
  for (int twos = 0; twos < k && significant < limit; ++twos) significant *= 2;
  return significant < limit;
}

}  // namespace tornal
