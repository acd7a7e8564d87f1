// snprintf under the "C" locale, and for upward digits under the upward rounding mode, each
// restored before returning.
#include "number_text/c_library_decimal.h"

#include <stdlib.h>

#include <cfenv>
#include <cstdio>
#include <cstring>

#include "number_text/c_locale.h"

namespace tornal {

std::size_t CLibraryFixedPoint(long double value, int decimals, char* out, std::size_t capacity) {
  const locale_t previous = uselocale(CLocale());
  const int length = std::snprintf(out, capacity, "%.*Lf", decimals, value);
  uselocale(previous);
  return static_cast<std::size_t>(length);
}

int CLibraryDigits(long double magnitude, int count, DigitRounding rounding, char* digits) {
  // "d.dddddddddddddddddddde-dddd" and a NUL.
  char printed[32];
  const locale_t previous = uselocale(CLocale());
  const int mode = std::fegetround();
  if (rounding == DigitRounding::kUp) std::fesetround(FE_UPWARD);
  std::snprintf(printed, sizeof printed, "%.*Le", count - 1, magnitude);
  if (rounding == DigitRounding::kUp) std::fesetround(mode);
  uselocale(previous);
  // "%.0Le" writes no point.
  const int rest = count - 1;
  digits[0] = printed[0];
  std::memcpy(digits + 1, printed + 2, static_cast<std::size_t>(rest));
  const char* exponent = rest > 0 ? printed + 2 + rest + 1 : printed + 2;
  return static_cast<int>(std::strtol(exponent, nullptr, 10));
}

}  // namespace tornal
