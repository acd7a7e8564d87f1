// The cascade is a step of SolvePolynomial; these tests drive it through the solve entry and
// read the order of the methods from the tags.
#include "engine/method_cascade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/polynomial_of.h"
#include "tests/shared_fixtures.h"

namespace tornal {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Q(x^k) for Q in increasing powers.
Polynomial InPowerOf(const Polynomial& Q, int k) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(Q.degree * k);
  for (int i = 0; i <= Q.degree; ++i) P.coef[i * k] = Q.coef[i];
  return P;
}

std::string Tags(const RootTable& RT, int count) {
  std::string tags;
  for (int i = 1; i <= count; ++i) {
    tags += std::string(i > 1 ? " " : "") + MethodTag(RT.roots[i].method);
  }
  return tags;
}

TEST(MethodCascadeTest, MethodsRunInOrder) {
  struct Case {
    const char* name;
    Polynomial P;
    const char* tags;
  };
  const Case cases[] = {
      // Degree 2 after the first rational pass: the closed form finishes.
      {"x^2 - 2", PolynomialOf({1, 0, -2}), "SecDg SecDg"},
      // The rational search runs again while it finds roots: 1/2 twice.
      {"(2x - 1)^2 (x^2 + x + 1)", PolynomialOf({4, 0, 1, -3, 1}), "Ratnl Ratnl SecDg SecDg"},
      // Rational and Gauss searches find nothing, no power form: Bairstow, then degree 1.
      {"x^3 + x + 1", PolynomialOf({1, 0, 1, 1}), "Brstw Brstw FstDg"},
      // The Gauss search repeats within its pass; nothing is left for the closed forms.
      {"x^4 + 4", PolynomialOf({1, 0, 0, 0, 4}), "Gauss Gauss Gauss Gauss"},
      // Rational and Gauss searches give up, then the substitution y = x^4 ends the solve.
      {"x^4 + 1", PolynomialOf({1, 0, 0, 0, 1}), "Subst Subst Subst Subst"},
      // Gauss removes x^2 + 1 first; the remainder x^6 + 5 is an equation in x^6.
      {"(x^2 + 1)(x^6 + 5)", PolynomialOf({1, 0, 1, 0, 0, 0, 5, 0, 5}),
       "Gauss Gauss Subst Subst Subst Subst Subst Subst"},
      // Two levels: y = x^2 gives (y - 2)(y^3 + 5); once 2 is removed, z = y^3 gives z + 5.
      {"(x^2 - 2)(x^6 + 5)", PolynomialOf({1, 0, -2, 0, 0, 0, 5, 0, -10}),
       "Subst Subst Subst Subst Subst Subst Subst Subst"},
  };
  for (const Case& c : cases) {
    for (Effort effort : {Effort::kLow, Effort::kHigh}) {
      SCOPED_TRACE(std::string(c.name) + ", effort " + std::to_string(static_cast<int>(effort)));
      RootTable RT = MarkedTable();
      SolvePolynomial(c.P, effort, RT);
      ASSERT_EQ(RT.complete, 1);
      ASSERT_EQ(RT.count, c.P.degree);
      EXPECT_EQ(Tags(RT, c.P.degree), c.tags);
      for (int i = 1; i <= c.P.degree; ++i) {
        EXPECT_LT(ResidualAt(c.P, RT.roots[i].re, RT.roots[i].im), 1e-15L) << "root " << i;
      }
    }
  }
}

TEST(MethodCascadeTest, FourthRootsOfMinusOneComeInAngleOrder) {
  RootTable RT{};
  SolvePolynomial(PolynomialOf({1, 0, 0, 0, 1}), Effort::kLow, RT);
  ASSERT_EQ(RT.complete, 1);
  const long double angles[] = {3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4, 9 * kPi / 4};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j + 1);
    EXPECT_LE(std::fabs(ZeroBasedRoot(RT, j).re - std::cos(angles[j])), 1e-18L);
    EXPECT_LE(std::fabs(ZeroBasedRoot(RT, j).im - std::sin(angles[j])), 1e-18L);
  }
}

TEST(MethodCascadeTest, RealRootsOfASubstitutionAreExactlyReal) {
  struct Case {
    const char* name;
    Polynomial P;
    std::vector<int> realSlots;
    std::vector<long double> realValues;
  };
  const Case cases[] = {
      {"x^3 - 2", PolynomialOf({1, 0, 0, -2}), {3}, {std::cbrt(2.0L)}},
      {"(x^2 - 2)(x^6 + 5)",
       PolynomialOf({1, 0, -2, 0, 0, 0, 5, 0, -10}),
       {1, 2},
       {-std::sqrt(2.0L), std::sqrt(2.0L)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    SolvePolynomial(c.P, Effort::kHigh, RT);
    ASSERT_EQ(RT.complete, 1);
    for (int i = 1; i <= c.P.degree; ++i) {
      SCOPED_TRACE(i);
      bool real = false;
      for (std::size_t r = 0; r < c.realSlots.size(); ++r) {
        if (c.realSlots[r] != i) continue;
        real = true;
        EXPECT_EQ(RT.roots[i].im, 0);
        EXPECT_LE(std::fabs(RT.roots[i].re - c.realValues[r]), 2e-19L);
      }
      if (!real) {
        EXPECT_GT(std::fabs(RT.roots[i].im), 0.1L);
      }
    }
  }
}

TEST(MethodCascadeTest, BairstowGivingUpEndsTheSolve) {
  // Two factors come out at effort 0; the cubic left, with two close roots near -1.9,
  // defeats the eleven starts. Effort 1 has starts enough.
  const Polynomial P = PolynomialOf({-27, -76, -15, 34, -37, 12, -57, -56});
  RootTable RT = MarkedTable();
  SolvePolynomial(P, Effort::kLow, RT);
  EXPECT_EQ(RT.complete, 0);
  EXPECT_EQ(RT.count, 0);
  // Past the degree the slots stay the caller's, even when the solve fails.
  EXPECT_EQ(RT.roots[P.degree + 1].method, kMark);

  RT = MarkedTable();
  SolvePolynomial(P, Effort::kHigh, RT);
  ASSERT_EQ(RT.complete, 1);
  EXPECT_EQ(Tags(RT, 7), "Brstw Brstw Brstw Brstw Brstw Brstw FstDg");
}

TEST(MethodCascadeTest, FailedNestedSolveLeavesTheRemainderToBairstow) {
  // Q alone defeats effort 0; Q(x^2) reaches the substitution, whose nested solve of Q
  // fails, and Bairstow's iteration then factors Q(x^2) itself.
  const Polynomial Q = PolynomialOf({57, 9, 42, -24, 56, -8, -9, 50, 66, 85, -50, -41, -11, 46});
  RootTable nested{};
  SolvePolynomial(Q, Effort::kLow, nested);
  ASSERT_EQ(nested.complete, 0);

  const Polynomial P = InPowerOf(Q, 2);
  RootTable RT{};
  SolvePolynomial(P, Effort::kLow, RT);
  ASSERT_EQ(RT.complete, 1);
  EXPECT_EQ(RT.roots[1].method, Method::kBairstow);
  for (int i = 1; i <= P.degree; ++i) {
    EXPECT_LT(ResidualAt(P, RT.roots[i].re, RT.roots[i].im), 1e-12L) << "root " << i;
  }
}

}  // namespace
}  // namespace tornal
