// Horner's rule at a real point a, the one order in which the engine evaluates a polynomial
// and divides it by x - a: b[degree] = coef[degree], then b[i] = b[i + 1]·a + coef[i];
// b[0] is P(a) and b[1..degree] the quotient.
#ifndef TORNAL_ENGINE_HORNER_H_
#define TORNAL_ENGINE_HORNER_H_

#include <array>
#include <cstddef>

#include "engine/engine.h"

namespace tornal {

// P at each point, in independent chains that the processor overlaps.
template <std::size_t N>
std::array<long double, N> HornerValues(const Polynomial& P,
                                        const std::array<long double, N>& points) {
  std::array<long double, N> values{};
  for (int i = P.degree; i >= 0; --i) {
    for (std::size_t k = 0; k < N; ++k) values[k] = values[k] * points[k] + P.coef[i];
  }
  return values;
}

inline long double HornerValue(const Polynomial& P, long double a) {
  return HornerValues<1>(P, {a})[0];
}

// The quotient of P by x - a in quotient[0..degree - 1]; returns the remainder, which is
// HornerValue(P, a) to the bit. Requires: P.degree < kCoefficientSlots.
inline long double DivideByLinear(const Polynomial& P, long double a,
                                  long double (&quotient)[kCoefficientSlots]) {
  long double b = 0;
  for (int i = P.degree; i >= 1; --i) {
    b = b * a + P.coef[i];
    quotient[i - 1] = b;
  }
  return b * a + P.coef[0];
}

}  // namespace tornal

#endif  // TORNAL_ENGINE_HORNER_H_
