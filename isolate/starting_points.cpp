// The upper convex hull of the points (i, log2 |a_i|): an edge from i to j says that j − i
// roots have moduli near (|a_i|/|a_j|)^(1/(j−i)), so that many points go on that circle,
// turned by an angle apart from the axes so that no point is real or meets another circle's.
// Far better than points near the unit circle when the moduli of the roots spread over many
// orders of magnitude or the degree is high. Called by FactorBalls on its first try.
#include "isolate/starting_points.h"

#include <cmath>
#include <vector>

namespace tornal {
namespace {

// A turn of each circle's points, in radians, that keeps them off the axes.
constexpr double kTurn = 0.7;

// log2 |c| for a nonzero c, to double precision; the exponent stays exact for any size.
double LogMagnitude(const fmpz* c) {
  const slong bits = static_cast<slong>(fmpz_bits(c));
  if (bits <= 60) return std::log2(std::fabs(static_cast<double>(fmpz_get_si(c))));
  Fmpz top;
  fmpz_tdiv_q_2exp(top.get(), c, static_cast<ulong>(bits - 60));
  return std::log2(std::fabs(static_cast<double>(fmpz_get_si(top.get())))) +
         static_cast<double>(bits - 60);
}

// The indices of the upper hull of (i, heights[i]) over the nonzero coefficients, by a
// monotone chain: each index is pushed once and popped at most once.
std::vector<slong> UpperHull(const std::vector<double>& heights, const std::vector<bool>& nonzero) {
  std::vector<slong> hull;
  for (slong i = 0; i < static_cast<slong>(heights.size()); ++i) {
    if (!nonzero[static_cast<size_t>(i)]) continue;
    while (hull.size() >= 2) {
      const slong a = hull[hull.size() - 2];
      const slong b = hull.back();
      const double cross = (heights[b] - heights[a]) * static_cast<double>(i - a) -
                           (heights[i] - heights[a]) * static_cast<double>(b - a);
      if (cross > 0) break;
      hull.pop_back();
    }
    hull.push_back(i);
  }
  return hull;
}

}  // namespace

AcbVector StartingPoints(const fmpz_poly_struct* factor) {
  const slong degree = fmpz_poly_degree(factor);
  std::vector<double> heights(static_cast<size_t>(degree + 1), 0);
  std::vector<bool> nonzero(static_cast<size_t>(degree + 1), false);
  for (slong i = 0; i <= degree; ++i) {
    const fmpz* c = factor->coeffs + i;
    nonzero[static_cast<size_t>(i)] = !fmpz_is_zero(c);
    if (!fmpz_is_zero(c)) heights[static_cast<size_t>(i)] = LogMagnitude(c);
  }
  const std::vector<slong> hull = UpperHull(heights, nonzero);
  AcbVector points(degree);
  slong next = 0;
  const double pi = std::acos(-1.0);
  for (size_t edge = 0; edge + 1 < hull.size(); ++edge) {
    const slong from = hull[edge];
    const slong to = hull[edge + 1];
    const slong count = to - from;
    // log2 of the radius, which may be far outside double's range: kept as 2^e·2^f.
    const double logRadius = (heights[from] - heights[to]) / static_cast<double>(count);
    const double whole = std::floor(logRadius);
    for (slong k = 0; k < count; ++k, ++next) {
      const double angle = 2 * pi * static_cast<double>(k) / static_cast<double>(count) +
                           2 * pi * static_cast<double>(from) / static_cast<double>(degree) + kTurn;
      acb_struct* point = points.get() + next;
      arb_set_d(acb_realref(point), std::exp2(logRadius - whole) * std::cos(angle));
      arb_set_d(acb_imagref(point), std::exp2(logRadius - whole) * std::sin(angle));
      acb_mul_2exp_si(point, point, static_cast<slong>(whole));
    }
  }
  return points;
}

}  // namespace tornal
