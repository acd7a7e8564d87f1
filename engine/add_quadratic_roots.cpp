// The roots of a monic quadratic: the degree-2 closed form, and the two roots of every
// quadratic factor that TryQuadraticFactor accepts.
#include "engine/add_quadratic_roots.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/tolerances.h"

namespace tornal {
namespace {

// The e for which |p|·2^-e and |q|·2^-2e are below 2. Requires: p, q finite, not both 0.
int ScaleExponent(long double p, long double q) {
  const int fromP = p == 0 ? INT_MIN : std::ilogb(p);
  const int fromQ = q == 0 ? INT_MIN : (std::ilogb(q) + 1) / 2;
  return std::max(fromP, fromQ);
}

}  // namespace

void AddQuadraticRoots(WorkingSolve& work, long double p, long double q, Method method) {
  const long double pp = p * p;
  const long double fourQ = q * 4;
  long double disc = pp - fourQ;
  // Where p² or 4q overflows, the same closed form runs on y = x·2^-e, whose coefficients ps
  // and qs are below 2, and its roots are scaled back exactly; elsewhere e = 0.
  int e = 0;
  long double ps = p;
  long double qs = q;
  if (!std::isfinite(disc) && std::isfinite(p) && std::isfinite(q)) {
    e = ScaleExponent(p, q);
    ps = std::scalbn(p, -e);
    qs = std::scalbn(q, -2 * e);
    disc = ps * ps - qs * 4;
  }
  const auto unscaled = [e](long double y) { return e == 0 ? y : std::scalbn(y, e); };
  if (std::fabs(unscaled(unscaled(disc))) <= kDiscriminantTolerance) disc = 0;

  if (disc >= 0) {
    const long double s = std::sqrt(disc);
    if (disc == 0 || p == 0) {
      work.AppendRoot(unscaled((-ps + s) / 2), 0, method);
      work.AppendRoot(unscaled((-ps - s) / 2), 0, method);
      return;
    }
    // (-p ± s)/2 cancels for the root of smaller magnitude; take that one as q over the other.
    const long double large = unscaled(p > 0 ? (-ps - s) / 2 : (-ps + s) / 2);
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
  work.AppendPair(unscaled((-ps) / 2), unscaled(s / 2), method);
}

}  // namespace tornal
