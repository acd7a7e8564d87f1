// A far smaller disc for a root whose inclusion disc stands alone.
#ifndef TORNAL_CERTIFY_ISOLATED_RADIUS_H_
#define TORNAL_CERTIFY_ISOLATED_RADIUS_H_

#include "certify/complex_value.h"

namespace tornal {

// A radius about z[i] that holds exactly one root, close to w[i] where the other points are
// far beside their corrections; n·w[i] where that cannot be shown. w[j] >= |W_j| are the
// Weierstrass bounds of all the points z[0..count) (WeierstrassBounds), and the disc of
// radius count·w[i] about z[i] must be apart from all the others. nearest <= the distance
// from z[i] to the nearest other point, widest >= every w[j].
long double IsolatedRadius(const Complex* z, const long double* w, int count, int i,
                           long double nearest, long double widest);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_ISOLATED_RADIUS_H_
