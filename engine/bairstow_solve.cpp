// Bairstow's iteration: the cascade's last resort for a remainder of degree 3 or more. Newton's
// iteration on a quadratic factor z² − r·z − s from a fixed schedule of starting factors; a
// converged factor is checked and divided out by TryQuadraticFactor.
#include "engine/bairstow_solve.h"

#include <cmath>
#include <optional>

#include "engine/tolerances.h"
#include "engine/try_quadratic_factor.h"

namespace tornal {
namespace {

// An attempt makes at most this many corrections before the next starting factor is taken.
constexpr int kMaxCorrections = 101;

// Iterates from the start: the factor it converged on, or nothing when the iteration broke
// down or ran out of corrections. Requires: P.degree >= 3.
std::optional<BairstowFactor> Converge(const Polynomial& P, BairstowFactor start) {
  const int n = P.degree;
  const long double* const coef = P.coef;
  long double r = start.r;
  long double s = start.s;
  for (int correction = 0; correction < kMaxCorrections; ++correction) {
    // b_i = (r·b_{i-1} + coef[n - i]) + s·b_{i-2} and c_i = (r·c_{i-1} + b_i) + s·c_{i-2},
    // both from b_{-1} = b_{-2} = c_{-1} = c_{-2} = 0, in one loop: the two chains overlap.
    // Not DivideByQuadratic: these sums run in another order, and the path rests on their rounding.
    long double b1 = 0;  // b_{i-1}
    long double b2 = 0;  // b_{i-2}
    long double c1 = 0;  // c_{i-1}
    long double c2 = 0;  // c_{i-2}
    long double c3 = 0;  // c_{i-3}
    for (int i = 0; i < n; ++i) {
      const long double bi = (r * b1 + coef[n - i]) + s * b2;
      const long double ci = (r * c1 + bi) + s * c2;
      b2 = b1;
      b1 = bi;
      c3 = c2;
      c2 = c1;
      c1 = ci;
    }
    // Now b1 = b_{n-1}, c1 = c_{n-1}, c2 = c_{n-2}, c3 = c_{n-3}.
    const long double bn = (r * b1 + coef[0]) + s * b2;
    const long double det = c2 * c2 - c1 * c3;
    // A nearly singular system, or one past the range of the type, is never divided by.
    if (!std::isfinite(det) || std::fabs(det) <= kBairstowDeterminantTolerance) {
      return std::nullopt;
    }

    const long double rNext = r - (b1 * c2 - c3 * bn) / det;
    const long double sNext = s - (c2 * bn - b1 * c1) / det;
    if (!std::isfinite(rNext) || !std::isfinite(sNext)) return std::nullopt;

    // Converged by the size of the last step alone; the factor test judges the remainder.
    if (std::fabs(rNext - r) <= kNegligibleTolerance &&
        std::fabs(sNext - s) <= kNegligibleTolerance) {
      return BairstowFactor{r, s};
    }
    r = rNext;
    s = sNext;
  }
  return std::nullopt;
}

}  // namespace

BairstowFactor BairstowStartOf(int attempt) {
  if (attempt == 0) return BairstowFactor{0, 0};
  const long double m = (attempt + 3) / 4;
  switch (attempt % 4) {
    case 1:
      return BairstowFactor{m, m};
    case 2:
      return BairstowFactor{-m, -m};
    case 3:
      return BairstowFactor{m, -m};
    default:
      return BairstowFactor{-m, m};
  }
}

bool BairstowSolve(WorkingSolve& work, std::int32_t limit) {
  // Below degree 3 the iteration's sequences have no c[n - 3].
  if (work.P.degree < 3) return false;
  // The first start and one after each of the limit restarts.
  for (int attempt = 0; attempt <= limit; ++attempt) {
    const std::optional<BairstowFactor> factor = Converge(work.P, BairstowStartOf(attempt));
    if (factor && TryQuadraticFactor(work, -factor->r, -factor->s, Method::kBairstow)) {
      return true;
    }
  }
  return false;
}

}  // namespace tornal
