// The residual by which the front end judges every root: |P(x)| at a real point, and at a
// complex point the norm of the remainder of P divided by the conjugate pair's quadratic.
#include <cmath>

#include "engine/divide_by_quadratic.h"
#include "engine/engine.h"
#include "engine/horner.h"

namespace tornal {

long double ResidualAt(const Polynomial& P, long double x, long double y) {
  const int n = P.degree;
  const long double* coef = P.coef;
  if (y == 0) return std::fabs(HornerValue(P, x));
  // Below degree 2 the division leaves P itself as the remainder.
  if (n < 2) {
    const long double r1 = n == 1 ? coef[1] : 0.0L;
    return std::sqrt(r1 * r1 + coef[0] * coef[0]);
  }
  const long double p = x * (-2);
  const long double q = x * x + y * y;
  const LowestQuotients b = LowestQuotientsOf(P, p, q);
  // Not TryQuadraticFactor's order: the two round differently, and the letters rest on this one.
  const long double r1 = (coef[1] - q * b.q1) - p * b.q0;
  const long double r0 = coef[0] - q * b.q0;
  return std::sqrt(r1 * r1 + r0 * r0);
}

}  // namespace tornal
