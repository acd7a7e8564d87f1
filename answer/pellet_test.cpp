// Pellet's theorem, from Rouché's: with P(z) = Σ b_k (z − c)^k, if |b_m| r^m > Σ_{k≠m} |b_k| r^k
// then P and b_m (z − c)^m have the same number of zeros, m, inside |z − c| = r. The b_k come
// from the Taylor shift (repeated synthetic division by z − c), each step y + c·x erring by at
// most κ(|y| + |c||x|) (kComplexStepError, kRealStepError) on top of the errors it carries, so
// E_k >= |b̂_k − b_k|; the test uses |b̂_m| − E_m against |b̂_k| + E_k, divided by r^m, and
// kRoundUp/kRoundDown cover the rounding of both sides.
#include "answer/pellet_test.h"

#include <cmath>

#include "answer/rounding_bounds.h"

namespace tornal {
namespace {

// Radii tried: from the first guess upwards by factors of sqrt(2), at most this many.
constexpr int kRadiusSteps = 64;
constexpr long double kRadiusStep = 1.41421356237309504880L;

}  // namespace

long double PelletTest(const Polynomial& P, Complex c, int m, long double largest) {
  const int n = P.degree;
  Complex t[kCoefficientSlots];
  long double e[kCoefficientSlots];
  for (int k = 0; k <= n; ++k) {
    t[k] = {P.coef[k], 0};
    e[k] = 0;
  }
  const long double kappa = c.im == 0 ? kRealStepError : kComplexStepError;
  const long double ac = ModulusUpper(c);
  for (int i = 0; i < n; ++i) {
    for (int k = n - 1; k >= i; --k) {
      const long double size = Modulus(t[k]) + ac * Modulus(t[k + 1]);
      t[k] = t[k] + c * t[k + 1];
      e[k] = e[k] + ac * e[k + 1] + kappa * size + kUnderflowSlack;
    }
  }
  long double bound[kCoefficientSlots];
  for (int k = 0; k <= n; ++k) {
    bound[k] = (Modulus(t[k]) + e[k] * kRoundUp) * kRoundUp;
    if (!std::isfinite(bound[k])) return 0;
  }
  const long double lead = (Modulus(t[m]) - e[m] * kRoundUp) * kRoundDown;
  if (!(lead > 0)) return 0;
  // First guess: every lower term at most lead/(2m) of the leading one.
  long double r = 0;
  for (int k = 0; k < m; ++k) {
    const long double guess = std::pow(2 * m * bound[k] / lead, 1.0L / (m - k));
    if (guess > r) r = guess;
  }
  if (r == 0) r = 0x1p-16000L;
  for (int step = 0; step < kRadiusSteps && r <= largest; ++step, r *= kRadiusStep) {
    // Σ_{k≠m} bound_k r^(k−m), by powers of r and of 1/r.
    long double rest = 0;
    long double power = 1;
    for (int k = m + 1; k <= n; ++k) {
      power *= r;
      rest += bound[k] * power;
    }
    power = 1;
    const long double inverse = 1 / r;
    for (int k = m - 1; k >= 0; --k) {
      power *= inverse;
      rest += bound[k] * power;
    }
    if (!std::isfinite(rest)) continue;
    if (lead * kRoundDown > rest * kRoundUp + 0x1p-16000L) return r;
  }
  return 0;
}

}  // namespace tornal
