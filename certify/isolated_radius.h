// A far smaller disc for a root whose inclusion disc stands alone.
#ifndef TORNAL_CERTIFY_ISOLATED_RADIUS_H_
#define TORNAL_CERTIFY_ISOLATED_RADIUS_H_

#include "certify/complex_value.h"
#include "certify/rounding_bounds.h"

namespace tornal {

// A scaling ε of the Gerschgorin discs with 1/ε, exact for a power of two: no division is
// left for the run.
struct Scaling {
  long double epsilon;
  long double inverse;
};
// From the smallest ε, which leaves the disc at w_i to within 2^-30, to the largest that
// still shrinks it by some 3 %; each needs every w_j/ε well below the distance to z_j.
constexpr Scaling kScalings[] = {{0x1p-30L, 0x1p30L}, {0x1p-10L, 0x1p10L}};

// IsolatedRadius by every scaling in turn, each tried against the nearest distance and
// then point by point.
long double IsolatedRadiusByPoints(const Complex* z, const long double* w, int count, int i,
                                   long double nearest, long double widest);

// A radius about z[i] that holds exactly one root, close to w[i] where the other points are
// far beside their corrections; n·w[i] where that cannot be shown. w[j] >= |W_j| are the
// Weierstrass bounds of all the points z[0..count) (WeierstrassBounds), and the disc of
// radius count·w[i] about z[i] must be apart from all the others. nearest <= the distance
// from z[i] to the nearest other point, widest >= every w[j]. At most count·w[i]·kRoundUp.
// The first scaling's test against the nearest distance, which settles most discs, is made
// here, where the caller's values need not be passed on.
inline long double IsolatedRadius(const Complex* z, const long double* w, int count, int i,
                                  long double nearest, long double widest) {
  const long double n = count;
  const long double own = (1 + (n - 1) * kScalings[0].epsilon) * w[i] * kRoundUp;
  if (nearest > (own + (n - 1 + kScalings[0].inverse) * widest) * kRoundUp) return own;
  return IsolatedRadiusByPoints(z, w, count, i, nearest, widest);
}

}  // namespace tornal

#endif  // TORNAL_CERTIFY_ISOLATED_RADIUS_H_
