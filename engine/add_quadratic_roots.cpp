// The roots of a monic quadratic: the degree-2 closed form, and the two roots of every
// quadratic factor that TryQuadraticFactor accepts.
#include "engine/add_quadratic_roots.h"

#include <cmath>

#include "engine/tolerances.h"

namespace tornal {
namespace {

void Append(long double re, long double im, RootTable& RT, std::uint8_t& rootCount) {
  rootCount = static_cast<std::uint8_t>(rootCount + 1);
  RT.roots[rootCount].re = re;
  RT.roots[rootCount].im = im;
}

}  // namespace

void AddQuadraticRoots(long double p, long double q, RootTable& RT, std::uint8_t& rootCount) {
  const long double pp = p * p;
  const long double fourQ = q * 4;
  long double disc = pp - fourQ;
  if (std::fabs(disc) <= kDiscriminantTolerance) disc = 0;

  if (disc >= 0) {
    const long double s = std::sqrt(disc);
    if (disc == 0 || p == 0) {
      Append((-p + s) / 2, 0, RT, rootCount);
      Append((-p - s) / 2, 0, RT, rootCount);
      return;
    }
    // (-p ± s)/2 cancels for the root of smaller magnitude; take that one as q over the other.
    const long double large = p > 0 ? (-p - s) / 2 : (-p + s) / 2;
    const long double small = q == 0 ? 0.0L : q / large;
    if (p > 0) {
      Append(small, 0, RT, rootCount);
      Append(large, 0, RT, rootCount);
    } else {
      Append(large, 0, RT, rootCount);
      Append(small, 0, RT, rootCount);
    }
    return;
  }
  const long double s = std::sqrt(-disc);
  Append((-p) / 2, s / 2, RT, rootCount);
  Append((-p) / 2, (-s) / 2, RT, rootCount);
}

}  // namespace tornal
