// Approximations of all the roots of a real equation at once, from the Newton polygon's
// starts, closed under conjugation: the starting values the proof polishes and encloses.
// Nothing here prints, exits, throws or allocates.
#ifndef TORNAL_SIMULTANEOUS_SIMULTANEOUS_H_
#define TORNAL_SIMULTANEOUS_SIMULTANEOUS_H_

#include "certify/certify.h"
#include "engine/engine.h"

namespace tornal {

// z[0..P.degree): the roots of P, every real one with im exactly 0 and every complex one
// followed by its exact conjugate, the one with the positive imaginary part first. From the
// Aberth iteration in double precision, or where that cannot settle every root (coefficients
// or roots out of its range, roots too close for it), in long double. Returns whether one of
// the two settled every root. Requires: P.degree >= 1, P.coef[P.degree] != 0, every
// coefficient finite.
bool SimultaneousRoots(const Polynomial& P, Complex* z);

}  // namespace tornal

#endif  // TORNAL_SIMULTANEOUS_SIMULTANEOUS_H_
