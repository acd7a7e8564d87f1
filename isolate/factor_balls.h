// The roots of one squarefree factor as Arb's balls, each proven to hold exactly one root.
#ifndef TORNAL_ISOLATE_FACTOR_BALLS_H_
#define TORNAL_ISOLATE_FACTOR_BALLS_H_

#include "isolate/flint_values.h"

namespace tornal {

// balls: on success, one ball per root, pairwise disjoint, each of relative accuracy at least
// accuracyBits; a real root's ball has an imaginary part exactly 0, every other ball an
// imaginary part of proven sign. Balls of the same factor passed in (from a call at lower
// accuracy) are the starting points; otherwise StartingPoints gives them. False when the working
// precision would pass ceilingBits first. Requires: factor squarefree, of degree >= 1, with no root
// 0.
bool FactorBalls(const fmpz_poly_struct* factor, slong accuracyBits, slong ceilingBits,
                 AcbVector& balls);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_FACTOR_BALLS_H_
