// Two digits rounded to nearest by the C library, then one unit more unless they are at least
// the radius: the digits read back (correctly rounded) above the radius only if they are above
// it, and equal to it exactly only if the radius is itself a decimal of two digits.
#include "console/radius_digits.h"

#include <stdlib.h>

#include <cstdio>
#include <cstring>

#include "console/c_locale.h"
#include "console/decimal_layout.h"
#include "console/short_decimal.h"

namespace tornal {
namespace {

constexpr int kRadiusDigits = 2;

}  // namespace

std::size_t FormatRadiusDigits(long double radius, char* out) {
  if (radius == 0) {
    std::strcpy(out, "0");
    return 1;
  }
  // "d.de-dddd" and a NUL.
  char printed[16];
  const locale_t previous = uselocale(CLocale());
  std::snprintf(printed, sizeof printed, "%.*Le", kRadiusDigits - 1, radius);
  const long double nearest = strtold(printed, nullptr);
  uselocale(previous);
  int significant = (printed[0] - '0') * 10 + (printed[2] - '0');
  int exponent = static_cast<int>(std::strtol(printed + 4, nullptr, 10));
  if (nearest < radius || (nearest == radius && !HasShortDecimal(radius, kRadiusDigits))) {
    ++significant;
    if (significant == 100) {
      significant = 10;
      ++exponent;
    }
  }
  const char digits[kRadiusDigits] = {static_cast<char>('0' + significant / 10),
                                      static_cast<char>('0' + significant % 10)};
  return LayOutDecimal(false, digits, significant % 10 == 0 ? 1 : 2, exponent, out);
}

}  // namespace tornal
