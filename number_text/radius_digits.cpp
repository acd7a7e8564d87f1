// Two digits of the exact binary value rounded up, then laid out without a zero that ends
// them.
#include "number_text/radius_digits.h"

#include <cstring>

#include "number_text/decimal_digits.h"
#include "number_text/decimal_layout.h"

namespace tornal {
namespace {

constexpr int kRadiusDigits = 2;

}  // namespace

std::size_t FormatRadiusDigits(long double radius, char* out) {
  if (radius == 0) {
    std::strcpy(out, "0");
    return 1;
  }
  char digits[kRadiusDigits];
  const RoundedDigits rounded =
      SignificantDigits(radius, kRadiusDigits, DigitRounding::kUp, digits);
  return LayOutDecimal(false, digits, digits[1] == '0' ? 1 : 2, rounded.exponent, out);
}

}  // namespace tornal
