// Refines approximations of all the roots of an equation together (Aberth–Ehrlich).
#ifndef TORNAL_CERTIFY_POLISH_ROOTS_H_
#define TORNAL_CERTIFY_POLISH_ROOTS_H_

#include "certify/complex_value.h"
#include "engine/engine.h"

namespace tornal {

// Sweeps over z[0..count) until every root is settled (its value within rounding noise, or
// its corrections no longer shrinking) or maxSweeps were made. A root
// marked fixed keeps its value and still takes part in the others' sums. A root that
// coincides with another is left where it is: the pair is a cluster, which the radii take as
// one. A root with im == 0 stays real: the corrections of a set closed under conjugation are
// real at real points, and a value followed by its exact
// conjugate (the upper one first) stays so. Requires: P.degree == count, count >= 1.
void PolishRoots(const Polynomial& P, Complex* z, const bool* fixed, int count, int maxSweeps);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_POLISH_ROOTS_H_
