// The constants and moduli every certified bound is built from. Each bound is computed in
// round-to-nearest and then multiplied by kRoundUp: the relative error of any chain of fewer
// than 2^20 operations on nonnegative terms is below 2^-44, far inside its 2^-40.
#ifndef TORNAL_CERTIFY_ROUNDING_BOUNDS_H_
#define TORNAL_CERTIFY_ROUNDING_BOUNDS_H_

#include <cmath>

#include "certify/complex_value.h"

namespace tornal {

// The unit roundoff of the 64-bit significand.
constexpr long double kUnitRoundoff = 0x1p-64L;
// Covers the rounding of a bound's own computation (see above).
constexpr long double kRoundUp = 1 + 0x1p-40L;
constexpr long double kRoundDown = 1 - 0x1p-40L;
// Above the absolute error of one operation whose result underflows (half the smallest
// subnormal, 2^-16446), with room for the few operations of one complex step.
constexpr long double kUnderflowSlack = 0x1p-16440L;
// The rounding of fl(y + x·z) against y + x·z, relative to |y| + |x||z|: sqrt(2)·γ3 for
// complex operands (each part at most three roundings deep, the parts' bounds by
// Cauchy–Schwarz), γ2 when all are real.
constexpr long double kComplexStepError = 4.25L * kUnitRoundoff;
constexpr long double kRealStepError = 2.0L * kUnitRoundoff;

// Moduli within the range where squaring a part neither overflows nor underflows.
constexpr long double kSquareSafeHigh = 0x1p8000L;
constexpr long double kSquareSafeLow = 0x1p-8000L;

// |z| to within a few roundings (relative 2^-61 covers them), safe from overflow and
// underflow of the squares; 0 for 0, and inf or NaN where a part is.
inline long double Modulus(Complex z) {
  const long double a = std::fabs(z.re);
  const long double b = std::fabs(z.im);
  const long double big = a > b ? a : b;
  if (a == 0 || b == 0) return a + b;
  if (big < kSquareSafeHigh && big > kSquareSafeLow) return std::sqrt(a * a + b * b);
  if (!std::isfinite(big)) return a + b;
  const int e = std::ilogb(big);
  const long double sa = std::scalbn(a, -e);
  const long double sb = std::scalbn(b, -e);
  return std::scalbn(std::sqrt(sa * sa + sb * sb), e);
}

// Bounds of |z| for proofs: the modulus's rounding, and the absolute error of a result that
// lands among the subnormals, covered.
inline long double ModulusUpper(Complex z) {
  return Modulus(z) * (1 + 0x1p-60L) + 0x1p-16445L;
}
inline long double ModulusLower(Complex z) {
  const long double m = Modulus(z) * (1 - 0x1p-60L) - 0x1p-16445L;
  return m > 0 ? m : 0;
}

// Whether |a − b| > t, proven. The parts of fl(a − b) err by u at most, the squares and their
// sum by three roundings: the computed square is within 1 ± 6u of |a − b|², t² within 1 ± 2u,
// and the factors 1 ± 2^-58 and 1 + 2^-60 cover both. Outside the range where squaring is
// exact enough, the moduli's own bounds decide.
inline bool DistanceAbove(Complex a, Complex b, long double t) {
  const Complex d = a - b;
  const long double x = std::fabs(d.re);
  const long double y = std::fabs(d.im);
  const long double big = x > y ? x : y;
  if (big < kSquareSafeHigh && big > kSquareSafeLow && t < kSquareSafeHigh &&
      (t > kSquareSafeLow || t == 0)) {
    return (x * x + y * y) * (1 - 0x1p-58L) > t * t * (1 + 0x1p-60L);
  }
  return ModulusLower(d) * (1 - 0x1p-58L) > t;
}

// Whether |a − b| <= t, proven, as above.
inline bool DistanceAtMost(Complex a, Complex b, long double t) {
  const Complex d = a - b;
  const long double x = std::fabs(d.re);
  const long double y = std::fabs(d.im);
  const long double big = x > y ? x : y;
  if (big < kSquareSafeHigh && big > kSquareSafeLow && t < kSquareSafeHigh &&
      t > kSquareSafeLow) {
    return (x * x + y * y) * (1 + 0x1p-58L) <= t * t * (1 - 0x1p-60L);
  }
  return ModulusUpper(d) * (1 + 0x1p-58L) <= t;
}

}  // namespace tornal

#endif  // TORNAL_CERTIFY_ROUNDING_BOUNDS_H_
