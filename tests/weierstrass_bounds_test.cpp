// The Weierstrass bounds hold against a wider computation, also where the product of the
// differences leaves the range of the type.
#include "certify/weierstrass_bounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "certify/disc_components.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

void Bounds(const Polynomial& P, const Complex* z, int count, long double* w) {
  long double nearest[kMaxDegree];
  WeierstrassBounds(P, z, count, w, nearest);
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
  for (int i = 0; i < 8; ++i)
    near[i] = {0x1p-16000L * std::cos(i * 0.785L), 0x1p-16000L * std::sin(i * 0.785L)};
  Bounds(far, near, 8, w);
  for (int i = 0; i < 8; ++i) EXPECT_GT(w[i], 0.1L) << i;
}

TEST(WeierstrassBoundsTest, NearestAsNearestDistancesGivesIt) {
  // The lower rows of conjugate pairs are taken from the upper ones only where every value
  // off the axis has its mirror; both ways the distances must be NearestDistances' to the bit,
  // across the squares' range, with coinciding values, and past the dozen values up to which
  // the rows are formed one by one.
  const long double t = 0x1p-8100L;
  const struct {
    int count;
    Complex z[14];
  } sets[] = {
      {14,
       {{1, 2},
        {1, -2},
        {0.5L, 0},
        {1.25L, 1e-3L},
        {1.25L, -1e-3L},
        {-3, 0},
        {-1, 0.5L},
        {-1, -0.5L},
        {2, 3},
        {2, -3},
        {0.25L, 0.125L},
        {0.25L, -0.125L},
        {7, 1},
        {7, -1}}},
      {6, {{1, 2}, {1, -2}, {0.5L, 0}, {1.25L, 1e-3L}, {1.25L, -1e-3L}, {-3, 0}}},
      {5, {{1, 2}, {1, -2}, {0.5L, 0}, {1.25L, 1e-3L}, {-3, 0}}},
      {5, {{1, 2}, {1, -2}, {1, 2}, {1, -2}, {2, 0}}},
      {6, {{0, t}, {0, -t}, {t, 0}, {0x1p9000L, 1}, {0x1p9000L, -1}, {0, 0}}},
      {4, {{0, 1}, {2, -1}, {2, 1}, {0, -1}}},
  };
  const Polynomial P = PolynomialOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  for (const auto& set : sets) {
    Polynomial Q = P;
    Q.degree = static_cast<std::uint8_t>(set.count);
    long double w[14];
    long double fused[14];
    long double plain[14];
    WeierstrassBounds(Q, set.z, set.count, w, fused);
    NearestDistances(set.z, set.count, plain);
    for (int i = 0; i < set.count; ++i) EXPECT_EQ(fused[i], plain[i]) << set.count << " " << i;
  }
}

}  // namespace
}  // namespace tornal
