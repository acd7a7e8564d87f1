// The roots of a monic quadratic: the degree-2 closed form, and the two roots of every
// quadratic factor that TryQuadraticFactor accepts.
#include "engine/add_quadratic_roots.h"

#include <cmath>

#include "engine/tolerances.h"

namespace tornal {

void AddQuadraticRoots(WorkingSolve& work, long double p, long double q, Method method) {
  const long double pp = p * p;
  const long double fourQ = q * 4;
  long double disc = pp - fourQ;
  if (std::fabs(disc) <= kDiscriminantTolerance) disc = 0;

  if (disc >= 0) {
    const long double s = std::sqrt(disc);
    if (disc == 0 || p == 0) {
      work.AppendRoot((-p + s) / 2, 0, method);
      work.AppendRoot((-p - s) / 2, 0, method);
      return;
    }
    // (-p ± s)/2 cancels for the root of smaller magnitude; take that one as q over the other.
    const long double large = p > 0 ? (-p - s) / 2 : (-p + s) / 2;
    const long double small = q == 0 ? 0.0L : q / large;
    if (p > 0) {
      work.AppendRoot(small, 0, method);
      work.AppendRoot(large, 0, method);
    } else {
      work.AppendRoot(large, 0, method);
      work.AppendRoot(small, 0, method);
    }
    return;
  }
  const long double s = std::sqrt(-disc);
  work.AppendPair((-p) / 2, s / 2, method);
}

}  // namespace tornal
