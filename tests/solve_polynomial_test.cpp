/*
 * Runs SolvePolynomial on equations of low degree and on ones it must refuse, and checks the root
 * table it fills: completeness, count, values and method tags. Equations are written highest power
 * first, and roots are read from slot 1 upwards. The tests also pin down what happens to a table
 * that already holds data: a refusal clears the flag and the count, and a success leaves the slots
 * above its roots alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "engine/engine.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

struct Expected {
  long double re, im;
  const char* method;
};

struct Case {
  const char* name;
  Polynomial P;
  // The list does not own its elements; they live as long as the local array of cases that was
  // initialised with them, so a Case must not be copied out of its test.
  std::initializer_list<Expected> roots;
};

TEST(SolvePolynomialTest, ClosedForms) {
  const Case cases[] = {
      {"degree 0 has no roots", PolynomialOf({5}), {}},
      // The rational search takes every degree-1 root it can make integral.
      {"degree 1 rational", PolynomialOf({4, -2}), {{0.5L, 0, "Ratnl"}}},
      {"degree 1 beyond 32 bits", PolynomialOf({3e9L, 1}), {{-1 / 3e9L, 0, "FstDg"}}},
      {"degree 2 complex", PolynomialOf({2, 0, 8}), {{-0.0L, 2, "SecDg"}, {-0.0L, -2, "SecDg"}}},
      {"degree 2 irrational",
       PolynomialOf({1, 0, -2}),
       {{std::sqrt(2.0L), 0, "SecDg"}, {-std::sqrt(2.0L), 0, "SecDg"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    SolvePolynomial(c.P, Effort::kHigh, RT);
    ASSERT_EQ(RT.complete, 1);
    ASSERT_EQ(RT.count, c.roots.size());
    int i = 1;
    for (const Expected& e : c.roots) {
      EXPECT_EQ(RT.roots[i].re, e.re) << "root " << i;
      // -0.0 equals 0, so the comparison above cannot tell them apart. In 2x² + 8 the real part is
      // -0/4, and the negative zero is expected in both roots.
      EXPECT_EQ(std::signbit(RT.roots[i].re), std::signbit(e.re)) << "root " << i;
      EXPECT_EQ(RT.roots[i].im, e.im) << "root " << i;
      EXPECT_STREQ(MethodTag(RT.roots[i].method), e.method) << "root " << i;
      ++i;
    }
  }
}

// The closed form's squares overflow while the roots are representable.
TEST(SolvePolynomialTest, ClosedFormBeyondTheRangeOfTheSquares) {
  // Squaring 1e3000 gives 1e6000, and 4 · 1e4932 is also past the largest long double, about
  // 1.19e4932, yet the roots themselves fit.
  const struct {
    const char* name;
    Polynomial P;
    long double re1, im1, re2, im2;
  } cases[] = {
      {"x^2 + 1e3000 x + 1", PolynomialOf({1, 1e3000L, 1}), -1e-3000L, 0, -1e3000L, 0},
      {"x^2 + 1e4932", PolynomialOf({1, 0, 1e4932L}), 0, 1e2466L, 0, -1e2466L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    SolvePolynomial(c.P, Effort::kHigh, RT);
    ASSERT_EQ(RT.complete, 1);
    ASSERT_EQ(RT.count, 2);
    const long double expected[] = {c.re1, c.im1, c.re2, c.im2};
    const long double found[] = {RT.roots[1].re, RT.roots[1].im, RT.roots[2].re, RT.roots[2].im};
    for (int k = 0; k < 4; ++k) {
      // The bound is relative, so where 0 is expected it shrinks to 0 and the part found must be
      // exactly zero.
      EXPECT_LE(std::fabs(found[k] - expected[k]), 1e-18L * std::fabs(expected[k])) << k;
    }
    EXPECT_STREQ(MethodTag(RT.roots[1].method), "SecDg");
  }
}

TEST(SolvePolynomialTest, RefusesEquationsItCannotTake) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  Polynomial tooHigh = PolynomialOf({1, 2});
  // Only the degree is changed, on what was a plain linear equation.
  tooHigh.degree = 31;
  const Case cases[] = {
      {"zero leading coefficient", PolynomialOf({0, 1, 1}), {}},
      {"zero constant of degree 0", PolynomialOf({0}), {}},
      {"infinite coefficient", PolynomialOf({1, inf, 1}), {}},
      {"not-a-number coefficient", PolynomialOf({1, 1, nan}), {}},
      {"degree above 30", tooHigh, {}},
      // Finite coefficients whose quotient overflows: no infinite root is reported.
      {"overflowing closed form", PolynomialOf({1e-4000L, 1e4000L, 1}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    // Starts as if an earlier solve had succeeded, so the checks below pass only if the refusal
    // itself resets both fields. In the overflowing case one root would be near -1e4000 / 1e-4000
    // = -1e8000.
    RT.complete = 1;
    RT.count = 5;
    SolvePolynomial(c.P, Effort::kLow, RT);
    EXPECT_EQ(RT.complete, 0);
    EXPECT_EQ(RT.count, 0);
  }
}

TEST(SolvePolynomialTest, KeepsSlotsAboveItsRootsAndSetsComplete) {
  RootTable RT{};
  RT.complete = 0;
  // Two roots fill slots 1 and 2, so slot 3 is the first that must survive; its value and method
  // are ones this solve would not produce.
  RT.roots[3].re = 42;
  RT.roots[3].method = Method::kBairstow;
  SolvePolynomial(PolynomialOf({1, 0, -2}), Effort::kLow, RT);
  EXPECT_EQ(RT.complete, 1);
  EXPECT_EQ(RT.count, 2);
  EXPECT_EQ(RT.roots[3].re, 42);
  EXPECT_EQ(RT.roots[3].method, Method::kBairstow);
}

// The tags are spelled out by hand, and a method is checked here only if it has a row of its own.
TEST(MethodTagTest, FiveLettersEach) {
  const struct {
    Method method;
    const char* tag;
  } cases[] = {
      {Method::kInteger, "Integ"},      {Method::kRational, "Ratnl"},
      {Method::kGauss, "Gauss"},        {Method::kSubstitution, "Subst"},
      {Method::kBairstow, "Brstw"},     {Method::kSecondDegree, "SecDg"},
      {Method::kFirstDegree, "FstDg"},
  };
  for (const auto& c : cases) EXPECT_STREQ(MethodTag(c.method), c.tag);
}

}  // namespace
}  // namespace tornal
