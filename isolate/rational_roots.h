// The rational roots of a polynomial over the integers as factors b·x − a, found before the
// full factorisation, which lifts every local factor at once and is slow when many are linear.
#ifndef TORNAL_ISOLATE_RATIONAL_ROOTS_H_
#define TORNAL_ISOLATE_RATIONAL_ROOTS_H_

#include <flint/fmpz_poly.h>

#include <vector>

#include "isolate/flint_values.h"

namespace tornal {

// When to lift the roots modulo p: only when they are many, the full factorisation finding the
// rational roots of the rest; or whenever there is one, nothing after it looking for them.
enum class Lifting { kWhenMany, kAlways };

// Divides the rational roots' factors out of polynomial and returns them, each primitive with
// a positive leading coefficient. It may leave some in (when no prime it tries suits, or too
// few roots modulo it for kWhenMany), never returns a factor that does not divide.
// Requires: polynomial primitive, squarefree, of degree >= 1, with a nonzero constant term.
std::vector<FmpzPoly> TakeRationalRoots(FmpzPoly& polynomial, Lifting lifting = Lifting::kWhenMany);

// Whether a prime keeps the polynomial's degree and its reduction squarefree: then its
// discriminant is nonzero, and the polynomial squarefree. False where none of those tried does.
// Requires: polynomial of degree >= 1.
bool SquarefreeModuloAPrime(const fmpz_poly_struct* polynomial);

// Whether a prime shows the polynomial squarefree with too few roots modulo it for
// TakeRationalRoots to lift them: then the full factorisation alone is quicker.
// Requires: polynomial of degree >= 1.
bool FewRationalRoots(const fmpz_poly_struct* polynomial);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_RATIONAL_ROOTS_H_
