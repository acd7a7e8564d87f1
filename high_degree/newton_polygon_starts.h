// The starting points of the iteration (Bini's choice for simultaneous iterations): the
// Newton polygon's slopes give the moduli of the roots up to a factor bounded in the degree,
// so each circle starts its roots at about the right size.
#ifndef TORNAL_HIGH_DEGREE_NEWTON_POLYGON_STARTS_H_
#define TORNAL_HIGH_DEGREE_NEWTON_POLYGON_STARTS_H_

#include <vector>

#include "high_degree/plane.h"

namespace tornal {

// coef.size() − 1 starts: for each edge of the upper convex hull of the points (k, log|a_k|)
// from k1 to k2, k2 − k1 points on the circle of radius (|a_k1|/|a_k2|)^(1/(k2−k1)), where
// that many roots lie by the polygon's theorem, turned so that no two circles' points line
// up. Requires: coef.size() >= 2, coef[0] and coef.back()
// nonzero, every coefficient finite.
std::vector<Value> NewtonPolygonStarts(const std::vector<long double>& coef);

}  // namespace tornal

#endif  // TORNAL_HIGH_DEGREE_NEWTON_POLYGON_STARTS_H_
