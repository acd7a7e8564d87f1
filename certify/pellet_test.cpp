// Pellet's theorem, from Rouché's: with P(z) = Σ b_k (z − c)^k, if |b_m| r^m > Σ_{k≠m} |b_k| r^k
// then P and b_m (z − c)^m have the same number of zeros, m, inside |z − c| = r. The b_k come
// from the Taylor shift (repeated synthetic division by z − c), each step y + c·x erring by at
// most κ(|y| + |c||x|) (kComplexStepError, kRealStepError) on top of the errors it carries, so
// E_k >= |b̂_k − b_k|; b_0 = P(c) is taken from the compensated evaluation (AccurateValue)
// where its bound is smaller. The test uses |b̂_m| − E_m against |b̂_k| + E_k, divided by r^m,
// and kRoundUp/kRoundDown cover the rounding of both sides.
#include "certify/pellet_test.h"

#include <cmath>
#include <limits>

#include "certify/accurate_value.h"
#include "certify/rounding_bounds.h"

namespace tornal {
namespace {

// Newton's steps towards the centre of the cluster, at most this many.
constexpr int kCentreSteps = 4;
// Radii tried: from the first guess upwards by factors of sqrt(2), at most this many.
constexpr int kRadiusSteps = 64;
constexpr long double kRadiusStep = 1.41421356237309504880L;

// t[k] = the Taylor coefficients of P at c (computed), e[k] >= their errors. Returns whether
// all of them are finite: far out, c^n overflows and there is nothing to test.
bool TaylorShift(const Polynomial& P, Complex c, Complex* t, long double* e) {
  const int n = P.degree;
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
  for (int k = 0; k <= n; ++k) {
    if (!std::isfinite(t[k].re) || !std::isfinite(t[k].im) || !std::isfinite(e[k])) return false;
  }
  return true;
}

}  // namespace

PelletDisc PelletTest(const Polynomial& P, Complex c, int m, long double largest) {
  const int n = P.degree;
  const PelletDisc none{c, 0};
  Complex t[kCoefficientSlots];
  long double e[kCoefficientSlots];
  if (!TaylorShift(P, c, t, e)) return none;
  // The centre of m roots is a simple root of the (m−1)-th derivative: Newton's steps on it,
  // b_{m−1}/(m·b_m) in Taylor coefficients, while they shrink.
  long double last = std::numeric_limits<long double>::infinity();
  for (int step = 0; step < kCentreSteps && m >= 2; ++step) {
    if (t[m].re == 0 && t[m].im == 0) break;
    Complex delta = t[m - 1] / (Complex{static_cast<long double>(m), 0} * t[m]);
    if (c.im == 0) delta.im = 0;
    const long double size = Modulus(delta);
    if (!(size < last) || !(size > 0x1p-64L * Modulus(c))) break;
    last = size;
    const Complex moved = c - delta;
    if (!TaylorShift(P, moved, t, e)) {
      TaylorShift(P, c, t, e);
      break;
    }
    c = moved;
  }
  // b_0 = P(c), where the cluster's value is all rounding noise: compensated, its error is
  // some 2^-64 of the plain one's, and the radius shrinks by its m-th root.
  const BoundedValue accurate = AccurateValue(P, c);
  if (accurate.error < e[0]) {
    t[0] = accurate.value;
    e[0] = accurate.error;
  }
  long double bound[kCoefficientSlots];
  for (int k = 0; k <= n; ++k) {
    bound[k] = (Modulus(t[k]) + e[k] * kRoundUp) * kRoundUp;
    if (!std::isfinite(bound[k])) return none;
  }
  const long double lead = (Modulus(t[m]) - e[m] * kRoundUp) * kRoundDown;
  if (!(lead > 0)) return none;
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
    if (lead * kRoundDown > rest * kRoundUp + 0x1p-16000L) return {c, r};
  }
  return none;
}

}  // namespace tornal
