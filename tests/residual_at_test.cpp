#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/engine.h"

namespace tornal {
namespace {

// Coefficients in decreasing powers, as they are typed.
Polynomial Make(std::initializer_list<long double> decreasing) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(decreasing.size() - 1);
  int i = P.degree;
  for (long double c : decreasing) P.coef[i--] = c;
  return P;
}

struct Case {
  const char* name;
  Polynomial P;
  long double x, y;
  long double expected;
};

TEST(ResidualAtTest, RealAndComplexBranches) {
  const Case cases[] = {
      // Real branch: |P(x)|.
      {"exact real root", Make({1, -3, 2}), 1, 0, 0},
      {"off a real root", Make({1, -3, 2}), 3, 0, 2},
      {"degree 0", Make({-7}), 5, 0, 7},
      {"negative zero takes the real branch", Make({1, 0, 1}), 0, -0.0L, 1},
      // Complex branch: the norm of the remainder (r1, r0), not |P(x + iy)|.
      {"exact conjugate pair", Make({1, 0, 1}), 0, 1, 0},
      {"pure imaginary miss", Make({1, 0, 1}), 0, 2, 3},
      {"remainder norm", Make({1, 0, 0}), 1, 1, std::sqrt(8.0L)},
      {"zero leading coefficient kept", Make({0, 1, 0, 1}), 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResidualAt(c.P, c.x, c.y), c.expected);
  }
}

TEST(ResidualAtTest, TinyImaginaryPartStillTakesComplexBranch) {
  // x² − 4 at 2 + 1e-19·i: the quadratic z² − 4z + 4 leaves remainder 4z − 8, norm √80.
  const long double r = ResidualAt(Make({1, 0, -4}), 2, 1e-19L);
  EXPECT_NEAR(static_cast<double>(r), std::sqrt(80.0), 1e-9);
}

TEST(ResidualAtTest, LeavesCallersPolynomialAlone) {
  const Polynomial P = Make({2, -3, 1});
  Polynomial copy = P;
  ResidualAt(copy, 0.5L, 0);
  ResidualAt(copy, 0.5L, 0.5L);
  for (int i = 0; i <= P.degree; ++i) EXPECT_EQ(copy.coef[i], P.coef[i]);
}

}  // namespace
}  // namespace tornal
