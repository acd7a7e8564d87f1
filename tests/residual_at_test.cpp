/*
 * ResidualAt is checked at hand-picked points whose residuals can be worked out on paper. A zero
 * imaginary part gives the absolute value of P; otherwise P is divided by the real quadratic with
 * roots x ± iy, and the remainder's norm is the result. Further tests cover the switch between the
 * two and the caller's polynomial.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/engine.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

struct Case {
  const char* name;
  Polynomial P;
  long double x, y;
  long double expected;
};

TEST(ResidualAtTest, RealAndComplexBranches) {
  // For x² at 1 + i the quadratic is z² − 2z + 2, leaving 2z − 2, whose norm is √(4 + 4) = √8.
  const Case cases[] = {
      // Real branch: |P(x)|.
      {"exact real root", PolynomialOf({1, -3, 2}), 1, 0, 0},
      {"off a real root", PolynomialOf({1, -3, 2}), 3, 0, 2},
      {"degree 0", PolynomialOf({-7}), 5, 0, 7},
      {"negative zero takes the real branch", PolynomialOf({1, 0, 1}), 0, -0.0L, 1},
      // Complex branch: the norm of the remainder (r1, r0), not |P(x + iy)|.
      {"exact conjugate pair", PolynomialOf({1, 0, 1}), 0, 1, 0},
      {"pure imaginary miss", PolynomialOf({1, 0, 1}), 0, 2, 3},
      {"remainder norm", PolynomialOf({1, 0, 0}), 1, 1, std::sqrt(8.0L)},
      {"zero leading coefficient kept", PolynomialOf({0, 1, 0, 1}), 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResidualAt(c.P, c.x, c.y), c.expected);
  }
}

// The real branch would give |2² − 4| = 0 here, so a result near 8.94 shows that no tolerance
// treats a tiny y as zero.
TEST(ResidualAtTest, TinyImaginaryPartStillTakesComplexBranch) {
  // x² − 4 at 2 + 1e-19·i: the quadratic z² − 4z + 4 leaves remainder 4z − 8, norm √80.
  const long double r = ResidualAt(PolynomialOf({1, 0, -4}), 2, 1e-19L);
  EXPECT_NEAR(static_cast<double>(r), std::sqrt(80.0), 1e-9);
}

TEST(ResidualAtTest, LeavesCallersPolynomialAlone) {
  const Polynomial P = PolynomialOf({2, -3, 1});
  Polynomial copy = P;
  // One call for each branch, real and then complex.
  ResidualAt(copy, 0.5L, 0);
  ResidualAt(copy, 0.5L, 0.5L);
  for (int i = 0; i <= P.degree; ++i) EXPECT_EQ(copy.coef[i], P.coef[i]);
}

}  // namespace
}  // namespace tornal
