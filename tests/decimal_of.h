// Decimals for the isolation's tests, written as mantissa · 10^exponent.
#ifndef TORNAL_TESTS_DECIMAL_OF_H_
#define TORNAL_TESTS_DECIMAL_OF_H_

#include "isolate/decimal.h"

namespace tornal {

inline Decimal DecimalOf(const char* mantissa, slong exponent) {
  Decimal x;
  fmpz_set_str(x.mantissa.get(), mantissa, 10);
  x.exponent = exponent;
  return x;
}

}  // namespace tornal

#endif  // TORNAL_TESTS_DECIMAL_OF_H_
