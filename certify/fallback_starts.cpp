// The starting points of the fallback (Bini's choice for simultaneous iterations): the
// Newton polygon's slopes give the moduli of the roots up to a factor bounded in the degree,
// so each circle starts its roots at about the right size.
#include "certify/certify.h"

#include <cmath>

#include "common/math_constants.h"

namespace tornal {
namespace {

// Turns each circle's points off the real axis and away from the previous circle's.
constexpr long double kTurn = 0.7L;
// Keeps a circle's radius, and the squares the iteration forms from it, finite and normal.
constexpr long double kLargestLogRadius = 8000;

}  // namespace

void FallbackStarts(const Polynomial& P, Complex* z) {
  const int n = P.degree;
  int low = 0;
  while (P.coef[low] == 0) z[low++] = {0, 0};
  long double logs[kCoefficientSlots];
  int hull[kCoefficientSlots];
  int size = 0;
  for (int k = low; k <= n; ++k) {
    if (P.coef[k] == 0) continue;
    logs[k] = std::log2(std::fabs(P.coef[k]));
    // Keeps the hull upper and convex: drops the last point while it lies on or below the
    // chord from the one before it to k.
    while (size >= 2) {
      const int a = hull[size - 2];
      const int b = hull[size - 1];
      if ((logs[b] - logs[a]) * (k - a) > (logs[k] - logs[a]) * (b - a)) break;
      --size;
    }
    hull[size++] = k;
  }
  int at = low;
  for (int e = 0; e + 1 < size; ++e) {
    const int k1 = hull[e];
    const int k2 = hull[e + 1];
    const int m = k2 - k1;
    long double slope = (logs[k1] - logs[k2]) / m;
    if (slope > kLargestLogRadius) slope = kLargestLogRadius;
    if (slope < -kLargestLogRadius) slope = -kLargestLogRadius;
    const long double radius = std::exp2(slope);
    for (int j = 0; j < m; ++j) {
      const long double angle = kTwoPi * j / m + kTwoPi * k1 / n + kTurn;
      z[at++] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
  }
}

}  // namespace tornal
