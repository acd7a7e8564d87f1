// 21 significant digits of the exact binary value, rounded to nearest, then laid out without
// the zeros that end them.
#include "number_text/round_trip_digits.h"

#include <cmath>
#include <cstring>
#include <limits>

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

}  // namespace

std::size_t FormatRoundTripDigits(long double value, char* out) {
  if (value == 0) {
    const char* zero = std::signbit(value) ? "-0" : "0";
    std::strcpy(out, zero);
    return std::strlen(zero);
  }
  const bool negative = std::signbit(value);
  char digits[kRoundTripDigits];
  const int exponent =
      SignificantDigits(std::fabs(value), kRoundTripDigits, DigitRounding::kNearestEven, digits);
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
