// Starts closed under conjugation for the mirrored iteration, from the polygon's circles and
// the Sturm sequence's counts: as many real starts in each annulus, on each side of 0, as it
// counts real roots there, the pairs on the circles' upper halves.
#ifndef TORNAL_SIMULTANEOUS_SYMMETRIC_STARTS_H_
#define TORNAL_SIMULTANEOUS_SYMMETRIC_STARTS_H_

#include "certify/certify.h"
#include "simultaneous/aberth_iteration.h"
#include "simultaneous/sturm_sequence.h"

namespace tornal {

// The starts into z (z.count = degree) and mirrors; false where the counts do not add up or a
// circle's radius is not a normal double. Requires: sturm.formed(), no zero root
// (circles.zeros == 0).
bool SymmetricStarts(const Circles& circles, const SturmSequence& sturm, int degree,
                     Approximations<double>& z, Mirrors& mirrors);

}  // namespace tornal

#endif  // TORNAL_SIMULTANEOUS_SYMMETRIC_STARTS_H_
