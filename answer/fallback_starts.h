// Where the cascade gives up, the simultaneous iteration starts from points spread over the
// circles the coefficients' magnitudes predict.
#ifndef TORNAL_ANSWER_FALLBACK_STARTS_H_
#define TORNAL_ANSWER_FALLBACK_STARTS_H_

#include "answer/complex_value.h"
#include "engine/engine.h"

namespace tornal {

// z[0..P.degree): for each edge of the Newton polygon (the upper convex hull of the points
// (k, log|a_k|)) from k1 to k2, k2 − k1 points on the circle of radius
// (|a_k1|/|a_k2|)^(1/(k2−k1)), where that many roots lie by the polygon's theorem, turned so
// that no two circles' points line up; zero roots exactly at 0.
// Requires: P.degree >= 1, P.coef[P.degree] != 0, every coefficient finite.
void FallbackStarts(const Polynomial& P, Complex* z);

}  // namespace tornal

#endif  // TORNAL_ANSWER_FALLBACK_STARTS_H_
