// The rational roots of a polynomial over the integers as factors b·x − a, found before the
// full factorisation, which lifts every local factor at once and is slow when many are linear.
#ifndef TORNAL_ISOLATE_RATIONAL_ROOTS_H_
#define TORNAL_ISOLATE_RATIONAL_ROOTS_H_

#include <flint/fmpz_poly.h>

#include <vector>

#include "isolate/flint_values.h"

namespace tornal {

// Divides the rational roots' factors out of polynomial and returns them, each primitive with
// a positive leading coefficient. It may leave some in (when no prime it tries suits), never
// returns a factor that does not divide.
// Requires: polynomial primitive, squarefree, of degree >= 1, with a nonzero constant term.
std::vector<FmpzPoly> TakeRationalRoots(FmpzPoly& polynomial);

// Whether a prime shows the polynomial squarefree with too few roots modulo it for
// TakeRationalRoots to lift them: then the full factorisation alone is quicker.
// Requires: polynomial of degree >= 1.
bool FewRationalRoots(const fmpz_poly_struct* polynomial);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_RATIONAL_ROOTS_H_
