#include "high_degree/newton_polygon_starts.h"

#include <cmath>

#include "common/math_constants.h"

namespace tornal {
namespace {

// Turns each circle's points off the real axis and away from the previous circle's.
constexpr long double kTurn = 0.7L;
// Keeps a circle's radius, and the squares the iteration forms from it, finite and normal.
constexpr long double kLargestLogRadius = 8000;

}  // namespace

std::vector<Value> NewtonPolygonStarts(const std::vector<long double>& coef) {
  const int n = static_cast<int>(coef.size()) - 1;
  std::vector<long double> logs(coef.size());
  std::vector<int> hull;
  hull.reserve(coef.size());
  for (int k = 0; k <= n; ++k) {
    if (coef[k] == 0) continue;
    logs[k] = std::log2(std::fabs(coef[k]));
    // Keeps the hull upper and convex: drops the last point while it lies on or below the
    // chord from the one before it to k.
    while (hull.size() >= 2) {
      const int a = hull[hull.size() - 2];
      const int b = hull.back();
      if ((logs[b] - logs[a]) * (k - a) > (logs[k] - logs[a]) * (b - a)) break;
      hull.pop_back();
    }
    hull.push_back(k);
  }
  std::vector<Value> z;
  z.reserve(n);
  for (std::size_t e = 0; e + 1 < hull.size(); ++e) {
    const int k1 = hull[e];
    const int m = hull[e + 1] - k1;
    long double slope = (logs[k1] - logs[hull[e + 1]]) / m;
    if (slope > kLargestLogRadius) slope = kLargestLogRadius;
    if (slope < -kLargestLogRadius) slope = -kLargestLogRadius;
    const long double radius = std::exp2(slope);
    for (int j = 0; j < m; ++j) {
      const long double angle = kTwoPi * j / m + kTwoPi * k1 / n + kTurn;
      z.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
  }
  return z;
}

}  // namespace tornal
