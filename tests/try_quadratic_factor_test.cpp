/*
 * Divides a polynomial by a trial factor once per table row, then compares the polynomial and the
 * root table with what the row expects. An accepted factor must leave the quotient in the
 * polynomial and append two roots carrying the caller's method. A rejected one must leave the
 * polynomial and the root count as they were. The table starts with four roots counted, so
 * appending has to respect what is already there.
 */
#include "engine/try_quadratic_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/tolerances.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

// The roots appended after the four that the table already holds.
constexpr std::uint8_t kEarlierRoots = 4;

struct Case {
  const char* name;
  Polynomial P;
  // The trial factor is x² + p·x + q, so x² - 2x + 2 is p = -2, q = 2.
  long double p, q;
  bool found;
  Polynomial after;  // P afterwards
  // Compared only when found is true; rejected rows fill them with zeros.
  long double re1, im1, re2, im2;
};

TEST(TryQuadraticFactorTest, AcceptsAndDividesOrLeavesAllAlone) {
  const long double tol = kQuadraticFactorTolerance;
  // The next long double after the tolerance, so the rows using it catch even the smallest
  // loosening of the bound.
  const long double aboveTol = std::nextafter(tol, 1.0L);
  const long double halfRoot3 = std::sqrt(3.0L) / 2;
  const Polynomial x4plus4 = PolynomialOf({1, 0, 0, 0, 4});
  const Polynomial e1Above = PolynomialOf({1, aboveTol, 0});
  const Polynomial e0Above = PolynomialOf({1, 0, aboveTol});
  const Case cases[] = {
      // Accepted: the quotient keeps the leading coefficient.
      {"x² + 1", PolynomialOf({1, 0, 1}), 0, 1, true, PolynomialOf({1}), -0.0L, 1, -0.0L, -1},
      {"3x² + 3", PolynomialOf({3, 0, 3}), 0, 1, true, PolynomialOf({3}), -0.0L, 1, -0.0L, -1},
      {"x³ - 1", PolynomialOf({1, 0, 0, -1}), 1, 1, true, PolynomialOf({1, -1}), -0.5L, halfRoot3,
       -0.5L, -halfRoot3},
      {"x⁴ + 4 by x² - 2x + 2", x4plus4, -2, 2, true, PolynomialOf({1, 2, 2}), 1, 1, 1, -1},
      {"2(x² - 1)(x - 5)", PolynomialOf({2, -10, -2, 10}), 0, -1, true, PolynomialOf({2, -10}), 1,
       0, -1, 0},
      // Rejected: remainder 20 in the constant.
      {"x⁴ + 4 by x² + 4", x4plus4, 0, 4, false, x4plus4, 0, 0, 0, 0},
      {"x² + 3 by x² + 1", PolynomialOf({1, 0, 3}), 0, 1, false, PolynomialOf({1, 0, 3}), 0, 0, 0,
       0},
      // The tolerance is absolute: tiny coefficients accept anything.
      {"1e-12(x² + 3)", PolynomialOf({1e-12L, 0, 3e-12L}), 0, 1, true, PolynomialOf({1e-12L}),
       -0.0L, 1, -0.0L, -1},
      // Each remainder coefficient may equal the tolerance, not exceed it.
      {"e1 at the tolerance", PolynomialOf({1, tol, 0}), 0, 0, true, PolynomialOf({1}), 0, 0, 0, 0},
      {"e1 just above", e1Above, 0, 0, false, e1Above, 0, 0, 0, 0},
      {"e0 at the tolerance", PolynomialOf({1, 0, tol}), 0, 0, true, PolynomialOf({1}), 0, 0, 0, 0},
      {"e0 just above", e0Above, 0, 0, false, e0Above, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    RT.count = kEarlierRoots;
    WorkingSolve work{c.P, RT};
    const Polynomial& P = work.P;
    EXPECT_EQ(TryQuadraticFactor(work, c.p, c.q, Method::kGauss), c.found);
    // Fatal on a mismatch, because the loop below indexes both coefficient arrays up to this
    // degree.
    ASSERT_EQ(P.degree, c.after.degree);
    for (int i = 0; i <= P.degree; ++i) EXPECT_EQ(P.coef[i], c.after.coef[i]) << "coef " << i;
    if (!c.found) {
      EXPECT_EQ(RT.count, kEarlierRoots);
      continue;
    }
    ASSERT_EQ(RT.count, kEarlierRoots + 2);
    // Slots count from 1: after four earlier roots the new pair sits at 5 and 6.
    const Root& first = RT.roots[kEarlierRoots + 1];
    const Root& second = RT.roots[kEarlierRoots + 2];
    EXPECT_NEAR(first.re, c.re1, 1e-18L);
    // EXPECT_NEAR cannot tell -0 from +0: x² + 1 must give -0, while p = q = 0 must give +0.
    EXPECT_EQ(std::signbit(first.re), std::signbit(c.re1));
    EXPECT_NEAR(first.im, c.im1, 1e-18L);
    EXPECT_NEAR(second.re, c.re2, 1e-18L);
    EXPECT_NEAR(second.im, c.im2, 1e-18L);
    EXPECT_EQ(first.method, Method::kGauss);
    EXPECT_EQ(second.method, Method::kGauss);
  }
}

}  // namespace
}  // namespace tornal
