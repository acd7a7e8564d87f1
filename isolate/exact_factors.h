// The polynomial over the integers split into pairwise coprime factors with exact exponents,
// so that a root's multiplicity is its factor's exponent and no two factors share a root.
#ifndef TORNAL_ISOLATE_EXACT_FACTORS_H_
#define TORNAL_ISOLATE_EXACT_FACTORS_H_

#include <flint/fmpq_poly.h>

#include <vector>

#include "isolate/flint_values.h"

namespace tornal {

// Up to this degree, and for coefficients up to kLongCoefficientBits, the factors are
// irreducible, which makes every rational root a factor of degree 1; otherwise they are only
// squarefree. FLINT's full factorisation took under 0.7 s on
// degree-1000 binomials, cyclotomic and quadratic products, against some 30 s for isolating
// the roots of a degree-1000 polynomial.
constexpr slong kFullFactorDegree = 1000;
// Past this many bits in a coefficient the factors are only squarefree, with every rational root
// the primes find a factor of degree 1.
constexpr slong kLongCoefficientBits = 2000;

struct ExactFactor {
  FmpzPoly polynomial;  // degree >= 1, primitive, squarefree
  int exponent;
};

// The factors of degree >= 1, the root 0 (a factor x) among them when it is one. Every root of
// a factor other than x is nonzero.
// Requires: polynomial of degree >= 1.
std::vector<ExactFactor> ExactFactors(const fmpq_poly_t polynomial);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_EXACT_FACTORS_H_
