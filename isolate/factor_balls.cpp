// Durand–Kerner steps at doubling working precision until Arb validates every root in a ball
// apart from the others (acb_poly_find_roots: inclusion discs from the Weierstrass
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
// The fewest Durand–Kerner steps at one precision; more for higher degrees, as each step moves
// every root by a step of its own.
constexpr slong kFewestSteps = 32;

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
  AcbVector found(degree);
  AcbPoly approximate;
  for (slong prec = accuracyBits + kWorkingGuardBits; prec <= ceilingBits; prec *= 2) {
    acb_poly_set_fmpz_poly(approximate.get(), factor, prec);
    const slong steps = std::min(std::max(degree, kFewestSteps), prec);
    const slong isolated =
        acb_poly_find_roots(found.get(), approximate.get(), balls.get(), steps, prec);
    std::swap(found, balls);
    if (isolated < degree) continue;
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
