// Test equations written as they are typed: coefficients in decreasing powers of x.
#ifndef TORNAL_TESTS_POLYNOMIAL_OF_H_
#define TORNAL_TESTS_POLYNOMIAL_OF_H_

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/engine.h"

namespace tornal {

template <typename Coefficients>
Polynomial PolynomialOfRange(const Coefficients& decreasing) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(decreasing.size() - 1);
  int i = P.degree;
  for (long double c : decreasing) P.coef[i--] = c;
  return P;
}

inline Polynomial PolynomialOf(std::initializer_list<long double> decreasing) {
  return PolynomialOfRange(decreasing);
}

inline Polynomial PolynomialOf(const std::vector<long double>& decreasing) {
  return PolynomialOfRange(decreasing);
}

}  // namespace tornal

#endif  // TORNAL_TESTS_POLYNOMIAL_OF_H_
