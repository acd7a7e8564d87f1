// The numerator of the polynomial over the integers, its power of x taken out first (the root
// 0 would defeat the relative accuracy the isolation asks of every root), then split squarefree,
// its rational roots taken out and the rest fully factored, or only split squarefree past a degree.
// Called first by IsolateRoots.
#include "isolate/exact_factors.h"

#include "isolate/rational_roots.h"

namespace tornal {
namespace {

// The number of zero coefficients below the lowest nonzero one.
slong LowestPower(const fmpz_poly_struct* polynomial) {
  slong power = 0;
  while (power < fmpz_poly_length(polynomial) && fmpz_is_zero(polynomial->coeffs + power)) {
    ++power;
  }
  return power;
}

// The parts of degree >= 1 of a factorisation, primitive, each exponent times `times`.
void AppendParts(const fmpz_poly_factor_struct* split, int times,
                 std::vector<ExactFactor>& factors) {
  for (slong k = 0; k < split->num; ++k) {
    const fmpz_poly_struct* part = split->p + k;
    if (fmpz_poly_degree(part) < 1) continue;
    ExactFactor factor{FmpzPoly(), static_cast<int>(split->exp[k]) * times};
    fmpz_poly_primitive_part(factor.polynomial.get(), part);
    factors.push_back(std::move(factor));
  }
}

}  // namespace

std::vector<ExactFactor> ExactFactors(const fmpq_poly_t polynomial) {
  std::vector<ExactFactor> factors;
  FmpzPoly whole;
  fmpq_poly_get_numerator(whole.get(), polynomial);
  const slong zeros = LowestPower(whole.get());
  if (zeros > 0) {
    ExactFactor x{FmpzPoly(), static_cast<int>(zeros)};
    fmpz_poly_set_coeff_ui(x.polynomial.get(), 1, 1);
    factors.push_back(std::move(x));
    fmpz_poly_shift_right(whole.get(), whole.get(), zeros);
  }
  if (fmpz_poly_degree(whole.get()) < 1) return factors;

  FmpzPolyFactor split;
  if (fmpz_poly_degree(whole.get()) > kFullFactorDegree) {
    fmpz_poly_factor_squarefree(split.get(), whole.get());
    AppendParts(split.get(), 1, factors);
    return factors;
  }
  if (FewRationalRoots(whole.get())) {
    fmpz_poly_factor(split.get(), whole.get());
    AppendParts(split.get(), 1, factors);
    return factors;
  }
  fmpz_poly_factor_squarefree(split.get(), whole.get());
  for (slong k = 0; k < split.get()->num; ++k) {
    const int exponent = static_cast<int>(split.get()->exp[k]);
    FmpzPoly part;
    fmpz_poly_primitive_part(part.get(), split.get()->p + k);
    if (fmpz_poly_degree(part.get()) < 1) continue;
    for (FmpzPoly& linear : TakeRationalRoots(part)) {
      factors.push_back(ExactFactor{std::move(linear), exponent});
    }
    if (fmpz_poly_degree(part.get()) < 1) continue;
    FmpzPolyFactor irreducible;
    fmpz_poly_factor(irreducible.get(), part.get());
    AppendParts(irreducible.get(), exponent, factors);
  }
  return factors;
}

}  // namespace tornal
