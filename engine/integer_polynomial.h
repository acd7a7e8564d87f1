// The working polynomial as the exact methods see it, with signed 32-bit integer coefficients,
// and its values at 1 and -1, which their divisibility screens use.
#ifndef TORNAL_ENGINE_INTEGER_POLYNOMIAL_H_
#define TORNAL_ENGINE_INTEGER_POLYNOMIAL_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

struct IntegerPolynomial {
  std::int32_t coef[kMaxDegree + 1];  // coef[i] for x^i
  std::uint8_t degree;
};

// Exact: at most 31 terms below 2^31 in magnitude.
inline std::int64_t ValueAtOne(const IntegerPolynomial& L) {
  std::int64_t sum = 0;
  for (int i = 0; i <= L.degree; ++i) sum += L.coef[i];
  return sum;
}

inline std::int64_t ValueAtMinusOne(const IntegerPolynomial& L) {
  std::int64_t sum = 0;
  for (int i = 0; i <= L.degree; ++i) sum += i % 2 == 0 ? L.coef[i] : -std::int64_t{L.coef[i]};
  return sum;
}

}  // namespace tornal

#endif  // TORNAL_ENGINE_INTEGER_POLYNOMIAL_H_
