// Division by a real monic quadratic x² + p·x + q, the quotient in the one order the factor
// test and the residual share: Q[n] = Q[n - 1] = 0, then Q[i] = (coef[i + 2] - p·Q[i + 1]) -
// q·Q[i + 2] for i = n - 2 down to 0. Each caller forms the remainder itself.
#ifndef TORNAL_ENGINE_DIVIDE_BY_QUADRATIC_H_
#define TORNAL_ENGINE_DIVIDE_BY_QUADRATIC_H_

#include "engine/engine.h"

namespace tornal {

// Q[i] from coef[i + 2] and the two quotients above it, Q[i + 1] and Q[i + 2].
inline long double QuotientStep(long double coefficient, long double p, long double q,
                                long double above, long double twoAbove) {
  return (coefficient - p * above) - q * twoAbove;
}

// The quotient in Q[0..n - 2], with Q[n - 1] = Q[n] = 0 for the remainder's use.
// Requires: 2 <= P.degree < kCoefficientSlots.
inline void DivideByQuadratic(const Polynomial& P, long double p, long double q,
                              long double (&Q)[kCoefficientSlots]) {
  const int n = P.degree;
  Q[n] = 0;
  Q[n - 1] = 0;
  for (int i = n - 2; i >= 0; --i) Q[i] = QuotientStep(P.coef[i + 2], p, q, Q[i + 1], Q[i + 2]);
}

// Q[0] and Q[1] of the same quotient, for a remainder alone: no quotient goes to memory.
struct LowestQuotients {
  long double q0;
  long double q1;
};

// Requires: 2 <= P.degree < kCoefficientSlots.
inline LowestQuotients LowestQuotientsOf(const Polynomial& P, long double p, long double q) {
  long double above = 0;
  long double twoAbove = 0;
  for (int i = P.degree - 2; i >= 0; --i) {
    const long double next = QuotientStep(P.coef[i + 2], p, q, above, twoAbove);
    twoAbove = above;
    above = next;
  }
  return {above, twoAbove};
}

}  // namespace tornal

#endif  // TORNAL_ENGINE_DIVIDE_BY_QUADRATIC_H_
