// Bounds on the Weierstrass corrections of a full set of approximations, from which the
// inclusion discs are built, with the nearest distances the discs are told apart by.
#ifndef TORNAL_CERTIFY_WEIERSTRASS_BOUNDS_H_
#define TORNAL_CERTIFY_WEIERSTRASS_BOUNDS_H_

#include "certify/complex_value.h"
#include "engine/engine.h"

namespace tornal {

// w[i] >= |W_i| for W_i = P(z_i)/(a_n·∏_{j≠i}(z_i − z_j)); +inf where no bound holds
// (coinciding points, a value out of range). nearest[i] as NearestDistances gives it, to the
// bit, from the same differences. Returns false where no two values are the same (the lower
// rows of the pairs seen through the upper ones). Requires: P.degree == count >= 1.
bool WeierstrassBounds(const Polynomial& P, const Complex* z, int count, long double* w,
                       long double* nearest);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_WEIERSTRASS_BOUNDS_H_
