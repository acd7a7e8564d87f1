// 21 significant digits of the exact binary value, rounded to nearest, then laid out without
// the zeros that end them.
#include "number_text/round_trip_digits.h"

#include <cmath>
#include <limits>

#include "number_text/binary_parts.h"
#include "number_text/decimal_digits.h"
#include "number_text/decimal_layout.h"
#include "number_text/one_product_digits.h"
#include "number_text/short_decimal.h"

namespace tornal {
namespace {

// 64 bits need 1 + ceil(64·log10(2)) = 21 digits to come back from decimal.
constexpr int kRoundTripDigits = kMostSignificantDigits;
static_assert(kRoundTripCapacity >= kLayoutStoreBytes, "the layout stores whole words");

// Above 5e-21: rounding to 21 digits moves a value by at most half a unit of its 21st digit,
// 0.5·10^(E-20) with 10^E <= |value|.
constexpr long double kHalfUnitPerValue = 5.0000001e-21L;

// The product rounded to nearest is still above 5e-21·|value| where it is normal, the constant
// being above that by far more than a rounding; the smallest subnormal covers the rounding of
// a subnormal product, and adding it to one is exact.
long double InexactError(long double value) {
  return std::fabs(value) * kHalfUnitPerValue + std::numeric_limits<long double>::denorm_min();
}

}  // namespace

RoundTripText WriteRoundTripDigits(const long double& value, char* out) {
  const BinaryParts parts = PartsOf(value);
  const bool negative = parts.negative;
  if (value == 0) {
    if (negative) *out++ = '-';
    out[0] = '0';
    out[1] = '\0';
    return {negative ? std::size_t{2} : std::size_t{1}, 0};
  }
  // Each path lays its own digits out, so that those of the common one never leave registers.
  const auto layOut = [&](const DigitWords& digits, const RoundedDigits& rounded) {
    return RoundTripText{
        LayOutDecimal(negative, digits, CountWithoutTrailingZeros(digits), rounded.exponent, out),
        rounded.exact ? 0 : InexactError(value)};
  };
  DigitsValue near;
  if (parts.normal && RoundByOneProduct(parts.significand, parts.exponent, kRoundTripDigits,
                                        DigitRounding::kNearestEven, near)) {
    return layOut(DigitWordsFrom(near.value, kRoundTripDigits), near.rounded);
  }
  DigitWords digits;
  const RoundedDigits rounded = SignificantDigits(std::fabs(value), parts, kRoundTripDigits,
                                                  DigitRounding::kNearestEven, digits);
  return layOut(digits, rounded);
}

std::size_t FormatRoundTripDigits(long double value, char* out) {
  return WriteRoundTripDigits(value, out).length;
}

long double RoundTripDigitsError(const long double& value) {
  const BinaryParts parts = PartsOf(value);
  // Past this many factors 5 in the exact decimal, its digits are more than 21 whatever the
  // significand (5^32 > 10^22): most values, told without the full count.
  constexpr int kMostFives = 31;
  const bool manyFives =
      parts.significand != 0 && parts.exponent + __builtin_ctzll(parts.significand) < -kMostFives;
  if (manyFives || !HasShortDecimal(parts, kRoundTripDigits)) return InexactError(value);
  return 0;
}

}  // namespace tornal
