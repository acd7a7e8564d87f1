// The Weierstrass bounds hold against a wider computation, also where the product of the
// differences leaves the range of the type.
#include "certify/weierstrass_bounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

// The bounds as the proof takes them, with the squared distances computed first.
void Bounds(const Polynomial& P, const Complex* z, int count, long double* w) {
  long double nearest[kMaxDegree];
  SquaredDistances squares;
  NearestDistances(z, count, nearest, &squares);
  WeierstrassBounds(P, z, count, squares, w);
}

// |W_i| in 113-bit arithmetic for real points.
long double WideCorrection(const Polynomial& P, const Complex* z, int count, int i) {
  __float128 p = P.coef[P.degree];
  for (int k = P.degree - 1; k >= 0; --k) p = p * z[i].re + P.coef[k];
  __float128 product = P.coef[P.degree];
  for (int j = 0; j < count; ++j) {
    if (j != i) product *= static_cast<__float128>(z[i].re) - z[j].re;
  }
  const __float128 w = p / product;
  return static_cast<long double>(w < 0 ? -w : w);
}

TEST(WeierstrassBoundsTest, BoundsHold) {
  // (x − 1)(x − 2)(x − 3)(x − 4), points off by 1e-12 to 1e-6.
  const Polynomial P = PolynomialOf({1, -10, 35, -50, 24});
  const Complex z[] = {{1 + 1e-12L, 0}, {2 - 1e-9L, 0}, {3 + 1e-6L, 0}, {4, 0}};
  long double w[4];
  Bounds(P, z, 4, w);
  for (int i = 0; i < 4; ++i) {
    const long double wide = WideCorrection(P, z, 4, i);
    EXPECT_GE(w[i], wide) << i;
    // Beyond the true correction, no more than the rounding noise of P near the roots.
    EXPECT_LE(w[i], wide * 1.001L + 1e-16L) << i;
  }
}

TEST(WeierstrassBoundsTest, RangeEdges) {
  // Coinciding points have no bound.
  const Polynomial square = PolynomialOf({1, -2, 1});
  const Complex same[] = {{1, 0}, {1, 0}};
  long double w[30];
  Bounds(square, same, 2, w);
  EXPECT_TRUE(std::isinf(w[0]));
  // Points around 4e-1519·i: the product of their differences is far below the range of the
  // squares, and the bound still comes out relative to them.
  const Polynomial tiny = PolynomialOf({1, 0, 1.6e-3037L});
  const Complex pair[] = {{0, 4e-1519L * (1 + 1e-15L)}, {0, -4e-1519L * (1 + 1e-15L)}};
  Bounds(tiny, pair, 2, w);
  EXPECT_GT(w[0], 4e-1519L * 0.5e-15L);
  EXPECT_LT(w[0], 4e-1519L * 2e-15L);
  // Eight points near 0 of an equation whose roots are not there: a large bound, not a tiny one.
  const Polynomial far = PolynomialOf({1, 0, 0, 0, 0, 0, 0, 0, -1});
  Complex near[8];
  for (int i = 0; i < 8; ++i) near[i] = {0x1p-16000L * std::cos(i * 0.785L), 0x1p-16000L * std::sin(i * 0.785L)};
  Bounds(far, near, 8, w);
  for (int i = 0; i < 8; ++i) EXPECT_GT(w[i], 0.1L) << i;
}

}  // namespace
}  // namespace tornal
