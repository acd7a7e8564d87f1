// 21 significant digits from the C library, which rounds the exact binary value correctly,
// then laid out without the zeros that end them.
#include "console/round_trip_digits.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "console/c_locale.h"
#include "console/decimal_layout.h"
#include "console/short_decimal.h"

namespace tornal {
namespace {

// 64 bits need 1 + ceil(64·log10(2)) = 21 digits to come back from decimal.
constexpr int kRoundTripDigits = 21;

// Above 5e-21: rounding to 21 digits moves a value by at most half a unit of its 21st digit,
// 0.5·10^(E-20) with 10^E <= |value|.
constexpr long double kHalfUnitPerValue = 5.0000001e-21L;

}  // namespace

std::size_t FormatRoundTripDigits(long double value, char* out) {
  if (value == 0) {
    const char* zero = std::signbit(value) ? "-0" : "0";
    std::strcpy(out, zero);
    return std::strlen(zero);
  }
  // "-d.dddddddddddddddddddde-dddd" and a NUL.
  char printed[40];
  const locale_t previous = uselocale(CLocale());
  std::snprintf(printed, sizeof printed, "%.*Le", kRoundTripDigits - 1, value);
  uselocale(previous);
  const bool negative = printed[0] == '-';
  const char* mantissa = printed + (negative ? 1 : 0);
  char digits[kRoundTripDigits];
  digits[0] = mantissa[0];
  std::memcpy(digits + 1, mantissa + 2, kRoundTripDigits - 1);
  const int exponent = static_cast<int>(std::strtol(mantissa + kRoundTripDigits + 2, nullptr, 10));
  int count = kRoundTripDigits;
  while (digits[count - 1] == '0') --count;
  return LayOutDecimal(negative, digits, count, exponent, out);
}

long double RoundTripDigitsError(long double value) {
  if (HasShortDecimal(value, kRoundTripDigits)) return 0;
  // Rounded to nearest, then one step up: at least the exact product, even where it is
  // subnormal or underflows to zero.
  return std::nextafter(std::fabs(value) * kHalfUnitPerValue, HUGE_VALL);
}

}  // namespace tornal
