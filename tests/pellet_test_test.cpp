// Pellet's test encloses a cluster in a disc that holds it, and refuses a wrong count.
#include "certify/pellet_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

constexpr long double kAny = std::numeric_limits<long double>::max();

TEST(PelletTestTest, EnclosesClusters) {
  // (x − 1)³(x + 2) exactly: at 1 the disc is tiny; three roots, not two or four.
  const Polynomial triple = PolynomialOf({1, -1, -3, 5, -2});
  const long double r = PelletTest(triple, {1, 0}, 3, kAny).radius;
  EXPECT_GT(r, 0);
  EXPECT_LT(r, 1e-5L);
  EXPECT_EQ(PelletTest(triple, {1, 0}, 2, kAny).radius, 0);
  EXPECT_EQ(PelletTest(triple, {1, 0}, 4, 1).radius, 0);
  // Roots 1 and 1 ± 1e-4 (rounded coefficients): the disc about their centre reaches them.
  const long double d = 1e-4L;
  const Polynomial spread = PolynomialOf({1, -3, 3 - d * d, -(1 - d * d)});
  const long double s = PelletTest(spread, {1, 0}, 3, kAny).radius;
  EXPECT_GE(s, d);
  EXPECT_LT(s, 100 * d);
  // From a centre off by 1e-3 the test moves to the cluster's centre and finds the same disc.
  const PelletDisc moved = PelletTest(spread, {1.001L, 0}, 3, kAny);
  EXPECT_LT(std::fabs(moved.centre.re - 1), 1e-12L);
  EXPECT_LT(moved.radius, 100 * d);
  // A disc no larger than `largest`.
  EXPECT_EQ(PelletTest(spread, {1, 0}, 3, d / 2).radius, 0);
  // Far out the shifted coefficients overflow: no disc, and no step on them.
  const Polynomial far = PolynomialOf({0.2L, 0, 0, -4.78e4547L, 1});
  EXPECT_EQ(PelletTest(far, {1.3e1516L, 0}, 3, kAny).radius, 0);
}

}  // namespace
}  // namespace tornal
