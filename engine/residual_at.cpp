// The residual by which the front end judges every root: |P(x)| at a real point, and at a
// complex point the norm of the remainder of P divided by the conjugate pair's quadratic.
#include <cmath>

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
  // DivideByQuadratic's quotient, step for step, with only its last two values kept: b0 is
  // Q[i], b1 Q[i + 1], b2 Q[i + 2]; no quotient goes to memory.
  long double b1 = 0;
  long double b2 = 0;
  for (int i = n - 2; i >= 0; --i) {
    const long double b0 = (coef[i + 2] - p * b1) - q * b2;
    b2 = b1;
    b1 = b0;
  }
  // Not TryQuadraticFactor's order: the two round differently, and the letters rest on this one.
  const long double r1 = (coef[1] - q * b2) - p * b1;
  const long double r0 = coef[0] - q * b1;
  return std::sqrt(r1 * r1 + r0 * r0);
}

}  // namespace tornal
