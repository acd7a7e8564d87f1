// value = m·2^k with m odd. For k < 0 the decimal is m·5^-k / 10^-k, whose digits m·5^-k
// have no trailing zero; for k >= 0 it is the integer m·2^k, each factor 5 of m pairing with a
// factor 2 into a trailing zero. Either way the significant digits form an integer built by
// multiplications that only grow it, so the count stops as soon as it passes the limit.
#include "number_text/short_decimal.h"

#include <cstdint>

#include "common/extended_layout.h"

namespace tornal {
namespace {

using Uint128 = unsigned __int128;

constexpr int kSignificandBits = 64;

Uint128 PowerOfTen(int digits) {
  Uint128 power = 1;
  for (int k = 0; k < digits; ++k) power *= 10;
  return power;
}

}  // namespace

bool HasShortDecimal(long double value, int digits) {
  if (value == 0) return true;
  const ExtendedLayout layout = LayoutOf(value);
  std::uint64_t m = layout.significand;
  // A subnormal has the exponent of the smallest normal, without the integer bit.
  const int field = static_cast<int>(layout.biasedExponent);
  int k = (field == 0 ? 1 : field) - kExtendedExponentBias - (kSignificandBits - 1);
  const int trailingZeros = __builtin_ctzll(m);
  m >>= trailingZeros;
  k += trailingZeros;
  // Below 2^70, so a product by 5 stays far below 2^128.
  const Uint128 limit = PowerOfTen(digits);
  if (k < 0) {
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
