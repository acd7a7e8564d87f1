// Two digits rounded to nearest by the C library, then one unit more unless they are at least
// the radius. Reading them back (correctly rounded) decides most cases: a result above the
// radius means digits above it. Where they read back as the radius itself, the radius is
// exactly those digits only if it is a decimal of two digits; otherwise its correctly rounded
// 40 digits compare with them as the radius does, unless they too are the two digits.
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
// Digits that tell a radius from the two-digit decimal it reads back as, but in cases too
// rare to spend more on: there one unit more is written.
constexpr int kTieBreakDigits = 40;

int ExponentOf(const char* printed) {
  return static_cast<int>(std::strtol(std::strchr(printed, 'e') + 1, nullptr, 10));
}

// Whether radius is above its two digits (d.de<exponent>, as %e prints them), or cannot be
// told from them here.
bool MaybeAbove(long double radius, const char* twoDigits) {
  if (HasShortDecimal(radius, kRadiusDigits)) return false;
  // "d." and 39 digits, "e-dddd" and a NUL.
  char printed[kTieBreakDigits + 8];
  std::snprintf(printed, sizeof printed, "%.*Le", kTieBreakDigits - 1, radius);
  const int exponent = ExponentOf(twoDigits);
  const int printedExponent = ExponentOf(printed);
  if (printedExponent != exponent) return printedExponent > exponent;
  // The same power: the digits compare as the numbers, the two padded with zeros.
  for (int k = 0; k < kTieBreakDigits + 1; ++k) {
    const char two = k < 3 ? twoDigits[k] : '0';
    if (printed[k] != two) return printed[k] > two;
  }
  return true;
}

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
  const bool up = nearest < radius || (nearest == radius && MaybeAbove(radius, printed));
  uselocale(previous);
  int significant = (printed[0] - '0') * 10 + (printed[2] - '0');
  int exponent = ExponentOf(printed);
  if (up) {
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
