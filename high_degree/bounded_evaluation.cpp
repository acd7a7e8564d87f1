// Horner's rule with a running error bound (Higham, Accuracy and Stability of Numerical
// Algorithms, §5.1): a step b' = fl(b·z + a) errs from b·z + a by at most κ(|b||z| + |a|),
// κ = sqrt(2)·γ3 ≈ 4.25u for complex z (each part three roundings deep, the parts joined by
// Cauchy–Schwarz) and γ2 = 2u for real z, and the error already in b is carried times |z|;
// so E' = |z|·E + κ(|b||z| + |a|) + s bounds |b' − exact|, s (2^-16440) covering the
// absolute error of results, and of scaled coefficients, that land among the subnormals.
// Where |b| or E passes 2^8000 both are divided by 2^8000 and the coefficients still to
// come with them, all exactly (powers of two), so the bound holds for the scaled values.
// The n + 1 steps of E's own sums round within 2^-44 relative for n < 2^17; kRoundUp's 2^-40
// covers them.
#include "high_degree/bounded_evaluation.h"

#include <cmath>
#include <limits>

namespace tornal {
namespace {

constexpr long double kUnitRoundoff = 0x1p-64L;
constexpr long double kComplexStepError = 4.25L * kUnitRoundoff;
constexpr long double kRealStepError = 2.0L * kUnitRoundoff;
constexpr long double kUnderflowSlack = 0x1p-16440L;
constexpr long double kRoundUp = 1 + 0x1p-40L;
// Where a value and its bound are divided down, and by how much: far enough from overflow
// that one more step (|z| < 2^8000, coefficients below 2^8000 once scaled) stays finite.
constexpr long double kRescaleAbove = 0x1p8000L;
constexpr int kRescale = 8000;
// Squaring a part of a modulus in this range loses nothing to overflow or underflow.
constexpr long double kSquareSafeHigh = 0x1p8000L;
constexpr long double kSquareSafeLow = 0x1p-8000L;

long double Larger(Value b) {
  const long double x = std::fabs(b.re);
  const long double y = std::fabs(b.im);
  return x > y ? x : y;
}

// sqrt(a² + b²) within a few roundings (relative 2^-61 covers them), scaled by the larger
// part where the squares would leave their range.
long double Magnitude(Value z) {
  const long double a = std::fabs(z.re);
  const long double b = std::fabs(z.im);
  const long double big = a > b ? a : b;
  if (a == 0 || b == 0) return a + b;
  if (big < kSquareSafeHigh && big > kSquareSafeLow) return std::sqrt(a * a + b * b);
  const int e = std::ilogb(big);
  const long double sa = std::scalbn(a, -e);
  const long double sb = std::scalbn(b, -e);
  return std::scalbn(std::sqrt(sa * sa + sb * sb), e);
}

}  // namespace

long double ModulusAbove(Value z) { return Magnitude(z) * (1 + 0x1p-60L) + 0x1p-16445L; }

long double ModulusBelow(Value z) {
  const long double m = Magnitude(z) * (1 - 0x1p-60L) - 0x1p-16445L;
  return m > 0 ? m : 0;
}

ScaledValue EvaluateScaled(const std::vector<long double>& c, Value z) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const int n = static_cast<int>(c.size()) - 1;
  const bool real = z.im == 0;
  const long double az = real ? std::fabs(z.re) : ModulusAbove(z);
  if (!(az < kRescaleAbove)) return {{0, 0}, inf, 0};
  const long double kappa = real ? kRealStepError : kComplexStepError;
  Value b{c[n], 0};
  long double e = 0;
  long exponent = 0;
  for (int k = n - 1; k >= 0; --k) {
    const long double bz = (std::fabs(b.re) + std::fabs(b.im)) * az;
    // Unscaled until the first rescale, which most evaluations never reach.
    const long double a = exponent == 0 ? c[k] : std::scalbn(c[k], static_cast<int>(-exponent));
    if (real) {
      b.re = b.re * z.re + a;
    } else {
      b = b * z;
      b.re += a;
    }
    e = az * e + kappa * (bz + std::fabs(a)) + kUnderflowSlack;
    if (Larger(b) > kRescaleAbove || e > kRescaleAbove) {
      b = {std::scalbn(b.re, -kRescale), std::scalbn(b.im, -kRescale)};
      e = std::scalbn(e, -kRescale);
      exponent += kRescale;
    }
  }
  e *= kRoundUp;
  if (!std::isfinite(b.re) || !std::isfinite(b.im) || !std::isfinite(e)) e = inf;
  return {b, e, exponent};
}

}  // namespace tornal
