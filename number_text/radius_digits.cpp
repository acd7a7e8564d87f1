// Two digits rounded up, exactly in integer arithmetic where it can, elsewhere by the C
// library, which rounds the exact binary value in the current rounding mode: upward, for the
// one call.
#include "number_text/radius_digits.h"

#include <stdlib.h>

#include <cfenv>
#include <cstdio>
#include <cstring>
#include <optional>

#include "number_text/c_locale.h"
#include "number_text/decimal_digits.h"
#include "number_text/decimal_layout.h"

namespace tornal {
namespace {

constexpr int kRadiusDigits = 2;

// The two digits as printf writes them rounding upward, and the power of the first.
int PrintedDigitsUp(long double radius, char* digits) {
  // "d.de-dddd" and a NUL.
  char printed[16];
  const locale_t previous = uselocale(CLocale());
  const int rounding = std::fegetround();
  std::fesetround(FE_UPWARD);
  std::snprintf(printed, sizeof printed, "%.*Le", kRadiusDigits - 1, radius);
  std::fesetround(rounding);
  uselocale(previous);
  digits[0] = printed[0];
  digits[1] = printed[2];
  return static_cast<int>(std::strtol(printed + 4, nullptr, 10));
}

}  // namespace

std::size_t FormatRadiusDigits(long double radius, char* out) {
  if (radius == 0) {
    std::strcpy(out, "0");
    return 1;
  }
  char digits[kRadiusDigits];
  const std::optional<int> rounded =
      RoundDecimalDigits(radius, kRadiusDigits, DigitRounding::kUp, digits);
  const int exponent = rounded ? *rounded : PrintedDigitsUp(radius, digits);
  return LayOutDecimal(false, digits, digits[1] == '0' ? 1 : 2, exponent, out);
}

}  // namespace tornal
