// Durand–Kerner steps at doubling working precision until Arb validates every root in a ball
// apart from the others (_acb_poly_validate_roots: inclusion discs from the Weierstrass
// corrections, a connected component of k discs holding exactly k roots) and tells the real
// roots from the others (acb_poly_validate_real_roots: every ball meeting the real axis
// then holds a real root, every other ball a root off it).
// Called by IsolateRoots for every factor of degree 2 or more.
#include "isolate/factor_balls.h"

#include <algorithm>

#include "isolate/starting_points.h"

namespace tornal {
namespace {

// Working bits beyond the accuracy asked: the balls come out some bits wider than the
// precision they were computed at.
constexpr slong kWorkingGuardBits = 32;
// Bits short of the working precision at which a correction counts as converged: rounding keeps
// most from reaching it.
constexpr slong kConvergedSlackBits = 4;
// The fewest Durand–Kerner steps at one precision; more for higher degrees, as each step moves
// every root by a step of its own.
constexpr slong kFewestSteps = 32;

// Durand–Kerner steps until every root's correction is below 2^(4−prec) of the root, at most
// `steps` of them, then the balls validated: the number isolated. Arb's own loop
// (acb_poly_find_roots) was seen to stop with roots thousands of binary orders below the
// largest still some bits from their place, whatever the steps allowed.
slong ValidatedRoots(AcbVector& balls, const AcbPoly& polynomial, slong steps, slong prec) {
  const acb_struct* coefficients = polynomial.get()->coeffs;
  const slong length = polynomial.get()->length;
  const slong degree = length - 1;
  for (slong step = 0; step < steps; ++step) {
    _acb_poly_refine_roots_durand_kerner(balls.get(), coefficients, length, prec);
    bool converged = true;
    for (slong i = 0; i < degree && converged; ++i) {
      converged = acb_rel_accuracy_bits(balls.get() + i) >= prec - kConvergedSlackBits;
    }
    if (converged) break;
  }
  // The corrections are estimates, not bounds: the inclusion discs start from the midpoints.
  for (slong i = 0; i < degree; ++i) acb_get_mid(balls.get() + i, balls.get() + i);
  return _acb_poly_validate_roots(balls.get(), coefficients, length, prec);
}

bool Accurate(acb_srcptr balls, slong count, slong accuracyBits) {
  for (slong i = 0; i < count; ++i) {
    if (acb_rel_accuracy_bits(balls + i) < accuracyBits) return false;
  }
  return true;
}

}  // namespace

bool FactorBalls(const fmpz_poly_struct* factor, slong accuracyBits, slong ceilingBits,
                 AcbVector& balls) {
  const slong degree = fmpz_poly_degree(factor);
  if (balls.size() != degree) balls = StartingPoints(factor);
  AcbPoly approximate;
  for (slong prec = accuracyBits + kWorkingGuardBits; prec <= ceilingBits; prec *= 2) {
    acb_poly_set_fmpz_poly(approximate.get(), factor, prec);
    const slong steps = std::min(std::max(degree, kFewestSteps), prec);
    if (ValidatedRoots(balls, approximate, steps, prec) < degree) continue;
    if (acb_poly_validate_real_roots(balls.get(), approximate.get(), prec) == 0) continue;
    for (slong i = 0; i < degree; ++i) {
      acb_struct* root = balls.get() + i;
      if (arb_contains_zero(acb_imagref(root))) arb_zero(acb_imagref(root));
    }
    if (Accurate(balls.get(), degree, accuracyBits)) return true;
  }
  return false;
}

}  // namespace tornal
