// The isolation over FLINT's rational polynomials; isolated_roots.h says what it guarantees.
#ifndef TORNAL_ISOLATE_ISOLATE_H_
#define TORNAL_ISOLATE_ISOLATE_H_

#include <flint/fmpq_poly.h>

#include "isolate/isolated_roots.h"

namespace tornal {

// Requires: polynomial of degree >= 1; 0 <= digits <= kMostIsolationDigits.
IsolatedRoots IsolateRoots(const fmpq_poly_t polynomial, int digits, RootSet which);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_ISOLATE_H_
