// Whether a monic quadratic divides the working polynomial, to an absolute tolerance; if it
// does, the quotient replaces the polynomial. The Gauss search offers its integer
// candidates here, Bairstow's iteration the factor it converged on.
#include "engine/try_quadratic_factor.h"

#include <cmath>
#include <cstdint>

#include "engine/add_quadratic_roots.h"
#include "engine/divide_by_quadratic.h"
#include "engine/tolerances.h"

namespace tornal {

bool TryQuadraticFactor(WorkingSolve& work, long double p, long double q, Method method) {
  Polynomial& P = work.P;
  const int n = P.degree;
  // Guards of the record sizes; callers keep degree >= 2 and room for two roots.
  if (n < 2 || work.RT.count > kMaxDegree - 2) return false;

  const long double* coef = P.coef;
  long double Q[kCoefficientSlots];
  DivideByQuadratic(P, p, q, Q);
  // Not ResidualAt's order: the two round differently, and the accepted factors rest on this one.
  const long double e1 = std::fabs((q * Q[1] + p * Q[0]) - coef[1]);
  if (!(e1 <= kQuadraticFactorTolerance)) return false;
  const long double e0 = std::fabs(Q[0] * q - coef[0]);
  if (!(e0 <= kQuadraticFactorTolerance)) return false;

  P.degree = static_cast<std::uint8_t>(n - 2);
  for (int j = 0; j <= n - 2; ++j) P.coef[j] = Q[j];
  AddQuadraticRoots(work, p, q, method);
  return true;
}

}  // namespace tornal
