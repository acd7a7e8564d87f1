// The simultaneous iteration from the Newton polygon's circles: in double precision on a set
// closed under conjugation, the real starts as many as the Sturm sequence counts real roots,
// where that settles; else on the whole set of the polygon's starts, in double, then in long
// double, whose range and precision reach further.
#include <cmath>
#include <limits>

#include "simultaneous/aberth_iteration.h"
#include "simultaneous/conjugate_halves.h"
#include "simultaneous/simultaneous.h"
#include "simultaneous/sturm_sequence.h"
#include "simultaneous/symmetric_starts.h"

namespace tornal {
namespace {

// Sweeps in double precision: from the polygon's starts, random equations of degree 30 settle
// in some 10 to 20.
constexpr int kDoubleSweeps = 60;
// Sweeps of the mirrored iteration before the whole set is tried instead.
constexpr int kMirroredSweeps = 60;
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

// Whether the mirrored values are apart and each upper one off the axis, by their reach:
// where not, double precision cannot tell a pair from two real roots, or one root from two.
bool ClearlyApart(const Approximations<double>& a, const Mirrors& mirrors) {
  for (int i = 0; i < mirrors.live; ++i) {
    if (mirrors.slot[i] >= 0 && !(std::fabs(a.im[i]) > a.reach[i])) return false;
    for (int j = i + 1; j < mirrors.live; ++j) {
      const double dr = a.re[i] - a.re[j];
      const double di = std::fabs(a.im[i]) - std::fabs(a.im[j]);
      const double reach = a.reach[i] + a.reach[j];
      if (!(dr * dr + di * di > reach * reach)) return false;
    }
  }
  return true;
}

// The roots in z from the mirrored iteration, where the Sturm sequence counts the real ones
// and the iteration settles them clearly apart.
bool Mirrored(const double* coef, int degree, const Circles& circles, Complex* z) {
  if (circles.zeros > 0) return false;
  const SturmSequence sturm(coef, degree);
  if (!sturm.formed()) return false;
  Approximations<double> a;
  Mirrors mirrors;
  if (!SymmetricStarts(circles, sturm, degree, a, mirrors)) return false;
  if (!MirroredAberthIteration(coef, degree, mirrors, kMirroredSweeps, a)) return false;
  if (!ClearlyApart(a, mirrors)) return false;
  int out = 0;
  for (int i = 0; i < mirrors.live; ++i) {
    const double im = std::fabs(a.im[i]);
    z[out++] = {a.re[i], im};
    if (mirrors.slot[i] >= 0) z[out++] = {a.re[i], -im};
  }
  return true;
}

// The roots in z, closed under conjugation, where the iteration on the whole set settles them
// in double.
bool WholeSetInDouble(const double* coef, int degree, const Starts& start, Complex* z) {
  Approximations<double> a;
  a.count = degree;
  for (int i = 0; i < degree; ++i) {
    a.re[i] = start.re[i];
    a.im[i] = start.im[i];
    if (!std::isfinite(a.re[i]) || !std::isfinite(a.im[i])) return false;
  }
  if (!AberthIteration(coef, degree, kDoubleSweeps, a)) return false;
  ConjugateHalves(a, z);
  return true;
}

}  // namespace

bool SimultaneousRoots(const Polynomial& P, Complex* z) {
  const Circles circles = NewtonCircles(P);
  double coef[kCoefficientSlots];
  const bool inRange = InDoubleRange(P, coef);
  if (inRange && Mirrored(coef, P.degree, circles, z)) return true;
  const Starts start = StartsOn(circles, P.degree);
  if (inRange && WholeSetInDouble(coef, P.degree, start, z)) return true;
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
