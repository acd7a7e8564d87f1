// Polishing brings perturbed roots to the last bits, leaves fixed and coinciding ones where
// they are, and keeps real roots real.
#include "certify/polish_roots.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

// (x − 1)(x − 2)(x − 3)(x² + 1), roots listed with the perturbation each starts from: far
// enough for Aberth's sums, and near enough for Newton's correction alone in one sweep.
TEST(PolishRootsTest, PerturbedRootsReachTheLastBits) {
  const Polynomial P = PolynomialOf({1, -6, 12, -12, 11, -6});
  const Complex roots[] = {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {0, -1}};
  struct Case {
    long double perturbation;
    int sweeps;
  };
  for (const Case c : {Case{1e-9L, 8}, Case{1e-15L, 1}}) {
    SCOPED_TRACE(static_cast<double>(c.perturbation));
    Complex z[5];
    for (int i = 0; i < 5; ++i) {
      z[i] = {roots[i].re * (1 + c.perturbation), roots[i].im * (1 - c.perturbation)};
    }
    const bool fixed[5] = {};
    PolishRoots(P, z, fixed, 5, c.sweeps);
    for (int i = 0; i < 5; ++i) {
      EXPECT_LT(std::hypot(z[i].re - roots[i].re, z[i].im - roots[i].im), 1e-18L) << i;
    }
    EXPECT_EQ(z[0].im, 0);
    EXPECT_EQ(z[2].im, 0);
  }
}

TEST(PolishRootsTest, FixedAndCoincidingRootsStay) {
  const Polynomial P = PolynomialOf({1, -4, 5, -2});  // (x − 1)²(x − 2)
  Complex z[3] = {{1.0000001L, 0}, {1.0000001L, 0}, {2.001L, 0}};
  const bool fixed[3] = {false, false, true};
  PolishRoots(P, z, fixed, 3, 8);
  EXPECT_EQ(z[0].re, 1.0000001L);
  EXPECT_EQ(z[1].re, 1.0000001L);
  EXPECT_EQ(z[2].re, 2.001L);
}

// C·x¹²(x + 1)²(x² − x + 1) + 2147483550·x¹⁴, C about 3e2495: at −1 the plain value and the
// derivative are all rounding noise, and the compensated step on them is infinite.
TEST(PolishRootsTest, NoStepLeavesTheFiniteValues) {
  const long double c = 0xe.06060606060606p+8286L;
  Polynomial P = PolynomialOf({c, c, 2147483550, c, c, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  P.coef[11] = 0x0.00200fe02000202p-16385L;
  Complex z[16] = {};
  z[12] = z[13] = {-1, 0};
  z[14] = {0.5L, 0.866025403784438646787L};
  z[15] = {0.5L, -0.866025403784438646787L};
  const bool fixed[16] = {};
  PolishRoots(P, z, fixed, 16, 8);
  for (int i = 0; i < 16; ++i) {
    EXPECT_TRUE(std::isfinite(z[i].re) && std::isfinite(z[i].im)) << i;
  }
}

}  // namespace
}  // namespace tornal
