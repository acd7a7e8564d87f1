// The radii of the proof: for approximations z_1..z_n of all the roots of P, the roots of P are
// the eigenvalues of diag(z) − W·1ᵀ, W_i = P(z_i)/(a_n·∏_{j≠i}(z_i − z_j)) (the Lagrange
// form of P at the z_j), so by Gerschgorin's theorem on its rows they lie in the union of
// the discs D(z_i − W_i, (n−1)|W_i|) ⊆ D(z_i, n|W_i|), and every union of m of them apart from
// the others holds exactly m.
#ifndef TORNAL_HIGH_DEGREE_WEIERSTRASS_RADII_H_
#define TORNAL_HIGH_DEGREE_WEIERSTRASS_RADII_H_

#include <vector>

#include "high_degree/plane.h"

namespace tornal {

// radius[i] >= n·|W_i| for each value of halves, the set they stand for (PolishHalves) being
// the approximations; +inf where no bound holds (coinciding points, a value out of range).
// c lowest power first, real. Requires: c.size() − 1 == the count of values stood for.
std::vector<long double> WeierstrassRadii(const std::vector<long double>& c,
                                          const std::vector<Value>& halves);

}  // namespace tornal

#endif  // TORNAL_HIGH_DEGREE_WEIERSTRASS_RADII_H_
