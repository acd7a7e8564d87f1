/*
 * Checks Bairstow's iteration from its table of starting points to the roots it stores. A success
 * must take one quadratic factor out of the working polynomial and add its two roots; a failure
 * must leave polynomial and table as they were. A plain version of the iteration, written with
 * whole arrays, then serves as the reference: both solvers run on the same random polynomials and
 * must agree, so the order of operations in the plain one matters too.
 */
#include "engine/bairstow_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/effort_settings.h"
#include "engine/tolerances.h"
#include "engine/try_quadratic_factor.h"
#include "tests/polynomial_of.h"
#include "tests/same_bits.h"
#include "tests/shared_fixtures.h"

namespace tornal {
namespace {

TEST(BairstowStartOfTest, Schedule) {
  struct Case {
    int attempt;
    long double r, s;
  };
  // From attempt 1 on, each size is tried with four sign pairs: (+,+), (−,−), (+,−), (−,+). The
  // size is (attempt + 3) / 4 in integers: attempt 80 gives 83 / 4 = 20 and the fourth pair, so
  // (−20, 20).
  const Case cases[] = {
      {0, 0, 0},  // the first attempt starts from z²
      {1, 1, 1},     {2, -1, -1}, {3, 1, -1}, {4, -1, 1},   {5, 2, 2},
      {6, -2, -2},   {7, 2, -2},  {8, -2, 2}, {9, 3, 3},    {10, -3, -3},
      {80, -20, 20},  // the last start of effort 1
      {255, 64, -64},  // the largest limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attempt);
    const BairstowFactor start = BairstowStartOf(c.attempt);
    EXPECT_EQ(start.r, c.r);
    EXPECT_EQ(start.s, c.s);
  }
}

TEST(BairstowSolveTest, RemovesOneQuadraticFactor) {
  struct Case {
    const char* name;
    Polynomial P;
  };
  const Case cases[] = {
      // Degree 3: the c sequence's c[n - 3] is its first term.
      {"z^3 + z + 1", PolynomialOf({1, 0, 1, 1})},
      // The first start (z²) has a zero determinant: no correction from it.
      {"z^3 - 1", PolynomialOf({1, 0, 0, -1})},
      {"z^4 + 1", PolynomialOf({1, 0, 0, 0, 1})},
      {"2z^5 - 3z^2 + 7", PolynomialOf({2, 0, 0, -3, 0, 7})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marks show which slots were written: with count 3 only slots 4 and 5 may change, and 3
    // and 6 are checked below.
    RootTable RT = MarkedTable();
    RT.count = 3;
    WorkingSolve work{c.P, RT};
    const Polynomial& P = work.P;
    ASSERT_TRUE(BairstowSolve(work, 10));
    ASSERT_EQ(RT.count, 5);
    EXPECT_EQ(P.degree, c.P.degree - 2);
    EXPECT_EQ(P.coef[P.degree], c.P.coef[c.P.degree]);  // the leading coefficient survives
    for (int slot = 4; slot <= 5; ++slot) {
      SCOPED_TRACE(slot);
      EXPECT_EQ(RT.roots[slot].method, Method::kBairstow);
      // The residual is taken in the original polynomial, since work.P has been divided by the
      // factor by now.
      EXPECT_LT(ResidualAt(c.P, RT.roots[slot].re, RT.roots[slot].im), 1e-15L);
    }
    EXPECT_EQ(RT.roots[3].method, kMark);
    EXPECT_EQ(RT.roots[6].method, kMark);
  }
}

TEST(BairstowSolveTest, GivingUpChangesNothing) {
  // Finite itself, but its square overflows, so the determinant is not finite even from the start
  // (0, 0).
  const long double huge = std::numeric_limits<long double>::max() / 4;
  struct Case {
    const char* name;
    Polynomial P;
  };
  const Case cases[] = {
      // Converges, but the absolute remainder test rejects every factor of a large multiple.
      {"1e20 (z^3 + z + 1)", PolynomialOf({1e20L, 0, 1e20L, 1e20L})},
      // The sequences overflow on every start.
      {"coefficients near the largest value", PolynomialOf({huge, huge, huge, huge})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT = MarkedTable();
    RT.count = 2;
    const RootTable before = RT;
    WorkingSolve work{c.P, RT};
    const Polynomial& P = work.P;
    EXPECT_FALSE(BairstowSolve(work, 3));
    EXPECT_EQ(RT.count, 2);
    ASSERT_EQ(P.degree, c.P.degree);
    for (int i = 0; i <= P.degree; ++i) EXPECT_EQ(P.coef[i], c.P.coef[i]) << "coef " << i;
    for (int slot = 1; slot <= kMaxDegree; ++slot) {
      EXPECT_EQ(RT.roots[slot].re, before.roots[slot].re) << "slot " << slot;
      EXPECT_EQ(RT.roots[slot].im, before.roots[slot].im) << "slot " << slot;
      EXPECT_EQ(RT.roots[slot].method, before.roots[slot].method) << "slot " << slot;
    }
  }
}

TEST(BairstowSolveTest, DegreeBelowThreeIsRefused) {
  RootTable RT = MarkedTable();
  WorkingSolve work{PolynomialOf({1, 0, 1}), RT};
  EXPECT_FALSE(BairstowSolve(work, 10));
  EXPECT_EQ(RT.count, 0);
  EXPECT_EQ(work.P.degree, 2);
}

// One attempt as it reads: the b sequence, then the c sequence, each in an array from index
// -2 (stored at 0).
bool PlainAttempt(WorkingSolve& work, long double r, long double s) {
  const Polynomial& P = work.P;
  const int n = P.degree;
  for (int t = 0; t <= 100; ++t) {
    // The two zeros in front stand for the terms of index −2 and −1, so the recurrences need no
    // special first steps.
    long double b[kCoefficientSlots + 2] = {};
    long double c[kCoefficientSlots + 2] = {};
    // The trial factor is x² − r·x − s, and b[i + 2] holds term i. Keep the grouping: another
    // order of additions rounds differently and breaks the comparison.
    for (int i = 0; i <= n; ++i) b[i + 2] = (r * b[i + 1] + P.coef[n - i]) + s * b[i];
    for (int i = 0; i < n; ++i) c[i + 2] = (r * c[i + 1] + b[i + 2]) + s * c[i];
    // For z³ + z + 1 from (0, 0), b is 1, 0, 1, 1 and c is 1, 0, 1. The determinant is 0·0 − 1·1 =
    // −1, and the corrections lead to r = −1, s = −1.
    const long double det = c[n] * c[n] - c[n + 1] * c[n - 1];
    if (!std::isfinite(det) || std::fabs(det) <= kBairstowDeterminantTolerance) return false;
    const long double rNext = r - (b[n + 1] * c[n] - c[n - 1] * b[n + 2]) / det;
    const long double sNext = s - (c[n] * b[n + 2] - b[n + 1] * c[n + 1]) / det;
    if (!std::isfinite(rNext) || !std::isfinite(sNext)) return false;
    if (std::fabs(rNext - r) <= kNegligibleTolerance &&
        std::fabs(sNext - s) <= kNegligibleTolerance) {
      // The factor tried has the r and s from before the last correction. If it is refused, this
      // attempt ends and the caller goes on to the next start.
      return TryQuadraticFactor(work, -r, -s, Method::kBairstow);
    }
    r = rNext;
    s = sNext;
  }
  return false;
}

bool PlainBairstowSolve(WorkingSolve& work, std::int32_t limit) {
  // The limit is included: limit 10 allows 11 starts, counting attempt 0.
  for (int attempt = 0; attempt <= limit; ++attempt) {
    const BairstowFactor start = BairstowStartOf(attempt);
    if (PlainAttempt(work, start.r, start.s)) return true;
  }
  return false;
}

TEST(BairstowSolveTest, SameAsTheTwoRecurrencesOneAfterTheOther) {
  Draws draw(20240617);
  for (int trial = 0; trial < 300; ++trial) {
    // Integer and real coefficients of every degree, some over many orders of magnitude.
    Polynomial P{};
    P.degree = static_cast<std::uint8_t>(draw(3, 30));
    const int kind = draw(0, 2);
    for (int i = 0; i <= P.degree; ++i) {
      const long double c = draw(-99, 99);
      P.coef[i] = kind == 0 ? c : kind == 1 ? c / draw(1, 97) : c * std::pow(10.0L, draw(-6, 6));
    }
    // A leading zero would make the true degree lower than P.degree.
    if (P.coef[P.degree] == 0) P.coef[P.degree] = 1;
    const std::int32_t limit =
        draw(0, 1) == 0 ? kLowEffort.bairstowLimit : kHighEffort.bairstowLimit;
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    ASSERT_TRUE(SameAsPlain(
        P, RootTable{}, [limit](WorkingSolve& work) { return BairstowSolve(work, limit); },
        [limit](WorkingSolve& work) { return PlainBairstowSolve(work, limit); }));
  }
}

}  // namespace
}  // namespace tornal
