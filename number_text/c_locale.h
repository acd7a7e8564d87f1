// The "C" locale, for the conversions of numbers that must not follow the user's locale.
#ifndef TORNAL_NUMBER_TEXT_C_LOCALE_H_
#define TORNAL_NUMBER_TEXT_C_LOCALE_H_

#include <locale.h>

namespace tornal {

// glibc hands out its built-in "C" locale here without allocating, so this cannot fail.
inline locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_C_LOCALE_H_
