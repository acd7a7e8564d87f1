// 21 significant digits, rounded exactly in integer arithmetic where it can and by the C
// library (which rounds the exact binary value correctly too) elsewhere, then laid out without
// the zeros that end them.
#include "number_text/round_trip_digits.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include "number_text/c_locale.h"
#include "number_text/decimal_digits.h"
#include "number_text/decimal_layout.h"
#include "number_text/short_decimal.h"

namespace tornal {
namespace {

// 64 bits need 1 + ceil(64·log10(2)) = 21 digits to come back from decimal.
constexpr int kRoundTripDigits = 21;

// Above 5e-21: rounding to 21 digits moves a value by at most half a unit of its 21st digit,
// 0.5·10^(E-20) with 10^E <= |value|.
constexpr long double kHalfUnitPerValue = 5.0000001e-21L;

// The digits as printf writes them, and the power of the first.
int PrintedDigits(long double value, char* digits) {
  // "-d.dddddddddddddddddddde-dddd" and a NUL.
  char printed[40];
  const locale_t previous = uselocale(CLocale());
  std::snprintf(printed, sizeof printed, "%.*Le", kRoundTripDigits - 1, value);
  uselocale(previous);
  const char* mantissa = printed + (printed[0] == '-' ? 1 : 0);
  digits[0] = mantissa[0];
  std::memcpy(digits + 1, mantissa + 2, kRoundTripDigits - 1);
  return static_cast<int>(std::strtol(mantissa + kRoundTripDigits + 2, nullptr, 10));
}

}  // namespace

std::size_t FormatRoundTripDigits(long double value, char* out) {
  if (value == 0) {
    const char* zero = std::signbit(value) ? "-0" : "0";
    std::strcpy(out, zero);
    return std::strlen(zero);
  }
  const bool negative = std::signbit(value);
  char digits[kRoundTripDigits];
  const std::optional<int> rounded = RoundDecimalDigits(
      std::fabs(value), kRoundTripDigits, DigitRounding::kNearestEven, digits);
  const int exponent = rounded ? *rounded : PrintedDigits(value, digits);
  int count = kRoundTripDigits;
  while (digits[count - 1] == '0') --count;
  return LayOutDecimal(negative, digits, count, exponent, out);
}

long double RoundTripDigitsError(long double value) {
  if (HasShortDecimal(value, kRoundTripDigits)) return 0;
  // The product rounded to nearest is still above 5e-21·|value| where it is normal, the
  // constant being above that by far more than a rounding; the smallest subnormal covers the
  // rounding of a subnormal product, and adding it to one is exact.
  return std::fabs(value) * kHalfUnitPerValue + std::numeric_limits<long double>::denorm_min();
}

}  // namespace tornal
