// The evaluation bound holds against a wider evaluation, for real and complex points and at
// the edges of the range.
#include "certify/evaluate_with_bound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

// P(z) in 113-bit arithmetic, whose own error is far below the bounds checked.
void WideValue(const Polynomial& P, Complex z, __float128& re, __float128& im) {
  re = P.coef[P.degree];
  im = 0;
  for (int k = P.degree - 1; k >= 0; --k) {
    const __float128 r = re * z.re - im * z.im + P.coef[k];
    im = re * z.im + im * z.re;
    re = r;
  }
}

TEST(EvaluateWithBoundTest, BoundCoversTheRoundingOnRandomEquations) {
  std::mt19937_64 draw(15);
  std::uniform_real_distribution<long double> unit(-1, 1);
  for (int trial = 0; trial < 2000; ++trial) {
    Polynomial P{};
    P.degree = static_cast<std::uint8_t>(1 + trial % 30);
    for (int k = 0; k <= P.degree; ++k) P.coef[k] = unit(draw);
    // Near the unit circle, where the terms cancel most; every other point real.
    const Complex z{unit(draw) * 1.1L, trial % 2 == 0 ? 0 : unit(draw) * 1.1L};
    const BoundedValue v = EvaluateWithBound(P, z);
    __float128 re, im;
    WideValue(P, z, re, im);
    const long double dre = static_cast<long double>(re - v.value.re);
    const long double dim = static_cast<long double>(im - v.value.im);
    EXPECT_LE(std::hypot(dre, dim), v.error) << "trial " << trial;
    // Not far above the a priori bound of Horner's rule, a few units times n·Σ|a_k||z|^k.
    long double scale = 0;
    for (int k = P.degree; k >= 0; --k) {
      scale = scale * std::hypot(z.re, z.im) + std::fabs(P.coef[k]);
    }
    EXPECT_LT(v.error, 8 * P.degree * 0x1p-64L * scale) << "trial " << trial;
  }
}

TEST(EvaluateWithBoundTest, RangeEdges) {
  // A value that overflows has no bound; one at a tiny point keeps a finite one.
  const BoundedValue huge = EvaluateWithBound(PolynomialOf({1, 0, 0}), {0x1p10000L, 0});
  EXPECT_TRUE(std::isinf(huge.error));
  const BoundedValue tiny = EvaluateWithBound(PolynomialOf({1, 0, 1.6e-3037L}), {0, 4e-1519L});
  EXPECT_TRUE(std::isfinite(tiny.error));
  EXPECT_LE(std::fabs(tiny.value.re), 1e-3050L + tiny.error);
}

}  // namespace
}  // namespace tornal
