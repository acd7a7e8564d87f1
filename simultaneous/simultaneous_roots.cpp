// The simultaneous iteration from the Newton polygon's starts (FallbackStarts): in double
// precision, where its roots settle; else again from the starts in long double, whose range
// and precision reach further.
#include <cmath>
#include <limits>

#include "simultaneous/aberth_iteration.h"
#include "simultaneous/conjugate_halves.h"
#include "simultaneous/simultaneous.h"

namespace tornal {
namespace {

// Sweeps in double precision: from the polygon's starts, random equations of degree 30 settle
// in some 10 to 20.
constexpr int kDoubleSweeps = 60;
// Sweeps in long double, for what double precision could not settle.
constexpr int kLongDoubleSweeps = 200;

// Whether every coefficient is a normal double or 0: the iteration then works on the same
// equation to double precision.
bool InDoubleRange(const Polynomial& P, double* coef) {
  for (int k = 0; k <= P.degree; ++k) {
    coef[k] = static_cast<double>(P.coef[k]);
    if (P.coef[k] != 0 && !std::isnormal(coef[k])) return false;
  }
  return true;
}

// The roots in z, closed under conjugation, where the iteration settles them in double.
bool InDouble(const Polynomial& P, const Starts& start, Complex* z) {
  double coef[kCoefficientSlots];
  if (!InDoubleRange(P, coef)) return false;
  Approximations<double> a;
  a.count = P.degree;
  for (int i = 0; i < P.degree; ++i) {
    a.re[i] = start.re[i];
    a.im[i] = start.im[i];
    if (!std::isfinite(a.re[i]) || !std::isfinite(a.im[i])) return false;
  }
  if (!AberthIteration(coef, P.degree, kDoubleSweeps, a)) return false;
  ConjugateHalves(a, z);
  return true;
}

}  // namespace

bool SimultaneousRoots(const Polynomial& P, Complex* z) {
  const Starts start = FallbackStarts(P);
  if (InDouble(P, start, z)) return true;
  Approximations<long double> a;
  a.count = P.degree;
  for (int i = 0; i < P.degree; ++i) {
    a.re[i] = start.z[i].re;
    a.im[i] = start.z[i].im;
  }
  const bool settled = AberthIteration(P.coef, P.degree, kLongDoubleSweeps, a);
  // Unsettled values have no reach: the halves are then told by the sign alone.
  for (int i = 0; !settled && i < P.degree; ++i) a.reach[i] = 0;
  ConjugateHalves(a, z);
  return settled;
}

}  // namespace tornal
