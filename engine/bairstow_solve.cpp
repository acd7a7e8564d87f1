// Bairstow's iteration: the cascade's last resort for a remainder of degree 3 or more. Newton's
// iteration on a quadratic factor z² − r·z − s from a fixed schedule of starting factors; a
// converged factor is checked and divided out by TryQuadraticFactor.
#include "engine/bairstow_solve.h"

#include <algorithm>
#include <cmath>

#include "engine/tolerances.h"
#include "engine/try_quadratic_factor.h"

namespace tornal {
namespace {

// An attempt makes at most this many corrections before the next starting factor is taken.
constexpr std::int16_t kMaxCorrections = 101;

// Iterates from (r, s), counting corrections in t from -1. True once a converged factor has
// been accepted and divided out of P (its two roots appended, untagged). Requires: degree >= 3.
bool RunAttempt(Polynomial& P, long double r, long double s, std::int16_t& t, RootTable& RT,
                std::uint8_t& rootCount) {
  const int n = P.degree;
  const long double* const coef = P.coef;
  while (t < kMaxCorrections - 1) {
    ++t;
    // b_i = (r·b_{i-1} + coef[n - i]) + s·b_{i-2} and c_i = (r·c_{i-1} + b_i) + s·c_{i-2},
    // both from b_{-1} = b_{-2} = c_{-1} = c_{-2} = 0, in one loop: the two chains overlap.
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
    if (!std::isfinite(det) || std::fabs(det) <= kBairstowDeterminantTolerance) return false;

    const long double rNext = r - (b1 * c2 - c3 * bn) / det;
    const long double sNext = s - (c2 * bn - b1 * c1) / det;
    if (!std::isfinite(rNext) || !std::isfinite(sNext)) return false;

    // Converged by the size of the last step alone; the factor test judges the remainder.
    if (std::fabs(rNext - r) <= kNegligibleTolerance &&
        std::fabs(sNext - s) <= kNegligibleTolerance) {
      bool accepted = false;
      TryQuadraticFactor(P, -r, -s, accepted, RT, rootCount);
      return accepted;
    }
    r = rNext;
    s = sNext;
  }
  return false;
}

}  // namespace

void NextBairstowStart(std::int16_t& t, std::uint8_t& restartCount, long double& r0,
                       long double& s0, std::uint8_t& complete, std::uint8_t limit) {
  t = -1;
  const int count = restartCount + 1;
  restartCount = static_cast<std::uint8_t>(std::min(count, 255));
  if (count > limit) {
    complete = 0;
    return;
  }
  // (m, m), (−m, −m), (m, −m), (−m, m) for m = 1, 2, ...
  const long double m = (count + 3) / 4;
  switch (count % 4) {
    case 1:
      r0 = m;
      s0 = m;
      break;
    case 2:
      r0 = -m;
      s0 = -m;
      break;
    case 3:
      r0 = m;
      s0 = -m;
      break;
    default:
      r0 = -m;
      s0 = m;
      break;
  }
}

void BairstowSolve(Polynomial& P, RootTable& RT, std::uint8_t& rootCount,
                   std::uint8_t& complete, std::uint8_t limit) {
  // Below degree 3 the iteration's sequences have no c[n - 3]; beyond 30 the roots do not fit.
  if (P.degree < 3 || P.degree > kMaxDegree) {
    complete = 0;
    return;
  }
  std::uint8_t restartCount = 0;
  long double r0 = 0;  // the first attempt starts from the factor z²
  long double s0 = 0;
  std::int16_t t = -1;
  // The first start and one after each of the limit restarts.
  for (int attempt = 0; attempt <= limit; ++attempt) {
    if (attempt > 0) NextBairstowStart(t, restartCount, r0, s0, complete, limit);
    if (RunAttempt(P, r0, s0, t, RT, rootCount)) {
      SetMethod(RT.roots[rootCount - 1], "Brstw");
      SetMethod(RT.roots[rootCount], "Brstw");
      return;
    }
  }
  // Every start has failed: this call counts past the limit and clears complete.
  NextBairstowStart(t, restartCount, r0, s0, complete, limit);
}

}  // namespace tornal
