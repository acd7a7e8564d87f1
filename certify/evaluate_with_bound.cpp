// Horner's rule with a running error bound. A step b' = fl(b·z + a) errs from b·z + a by at
// most κ(|b||z| + |a|) (kComplexStepError, kRealStepError), and the error already in b is
// carried times |z|; so E' = |z|·E + κ(|b||z| + |a|) + the underflow slack bounds |b' − exact|
// (Higham, Accuracy and Stability of Numerical Algorithms, §5.1), with |b| <= |Re b| + |Im b|
// to spare a square root a step. kRoundUp covers the rounding of E's own sums.
#include "certify/evaluate_with_bound.h"

#include <cmath>
#include <limits>

#include "certify/rounding_bounds.h"

namespace tornal {

BoundedValue EvaluateWithBound(const Polynomial& P, Complex z) {
  const int n = P.degree;
  if (z.im == 0) {
    const long double x = z.re;
    const long double ax = std::fabs(x);
    long double b = P.coef[n];
    long double e = 0;
    for (int k = n - 1; k >= 0; --k) {
      const long double bx = std::fabs(b) * ax;
      b = b * x + P.coef[k];
      e = ax * e + kRealStepError * (bx + std::fabs(P.coef[k])) + kUnderflowSlack;
    }
    e *= kRoundUp;
    if (!std::isfinite(b) || !std::isfinite(e)) e = std::numeric_limits<long double>::infinity();
    return {{b, 0}, e};
  }
  const long double az = ModulusUpper(z);
  Complex b{P.coef[n], 0};
  long double e = 0;
  for (int k = n - 1; k >= 0; --k) {
    const long double bz = (std::fabs(b.re) + std::fabs(b.im)) * az;
    b = b * z;
    b.re += P.coef[k];
    e = az * e + kComplexStepError * (bz + std::fabs(P.coef[k])) + kUnderflowSlack;
  }
  e *= kRoundUp;
  if (!std::isfinite(b.re) || !std::isfinite(b.im) || !std::isfinite(e)) {
    e = std::numeric_limits<long double>::infinity();
  }
  return {b, e};
}

}  // namespace tornal
