// Starting points for the root finder: circles drawn from the polynomial's Newton polygon.
#ifndef TORNAL_ISOLATE_STARTING_POINTS_H_
#define TORNAL_ISOLATE_STARTING_POINTS_H_

#include "isolate/flint_values.h"

namespace tornal {

// One point per root, out of the real axis and spread on circles whose radii are the moduli
// the Newton polygon of log |coefficient| predicts. Requires: degree >= 1, no root 0.
AcbVector StartingPoints(const fmpz_poly_struct* factor);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_STARTING_POINTS_H_
