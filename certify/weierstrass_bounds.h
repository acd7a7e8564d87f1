// Bounds on the Weierstrass corrections of a full set of approximations, from which the
// inclusion discs are built.
#ifndef TORNAL_CERTIFY_WEIERSTRASS_BOUNDS_H_
#define TORNAL_CERTIFY_WEIERSTRASS_BOUNDS_H_

#include "certify/complex_value.h"
#include "certify/disc_components.h"
#include "engine/engine.h"

namespace tornal {

// w[i] >= |W_i| for W_i = P(z_i)/(a_n·∏_{j≠i}(z_i − z_j)); +inf where no bound holds
// (coinciding points, a value out of range). squares holds the points' squared distances
// (NearestDistances). Requires: P.degree == count >= 1.
void WeierstrassBounds(const Polynomial& P, const Complex* z, int count,
                       const SquaredDistances& squares, long double* w);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_WEIERSTRASS_BOUNDS_H_
