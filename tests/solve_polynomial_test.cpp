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
    SolvePolynomial(c.P, 1, RT);
    ASSERT_EQ(RT.complete, 1);
    ASSERT_EQ(RT.count, c.roots.size());
    int i = 1;
    for (const Expected& e : c.roots) {
      EXPECT_EQ(RT.roots[i].re, e.re) << "root " << i;
      EXPECT_EQ(std::signbit(RT.roots[i].re), std::signbit(e.re)) << "root " << i;
      EXPECT_EQ(RT.roots[i].im, e.im) << "root " << i;
      EXPECT_STREQ(MethodTag(RT.roots[i].method), e.method) << "root " << i;
      ++i;
    }
  }
}

TEST(SolvePolynomialTest, RefusesEquationsItCannotTake) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  Polynomial tooHigh = PolynomialOf({1, 2});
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
    RT.complete = 1;
    RT.count = 5;
    SolvePolynomial(c.P, 0, RT);
    EXPECT_EQ(RT.complete, 0);
    EXPECT_EQ(RT.count, 0);
  }
}

TEST(SolvePolynomialTest, EffortAboveOneActsLikeOne) {
  const Polynomial P = PolynomialOf({1, -51, 0});
  RootTable one{}, seven{};
  SolvePolynomial(P, 1, one);
  SolvePolynomial(P, 7, seven);
  ASSERT_EQ(one.complete, seven.complete);
  for (int i = 1; i <= P.degree; ++i) {
    EXPECT_EQ(one.roots[i].re, seven.roots[i].re);
    EXPECT_EQ(one.roots[i].method, seven.roots[i].method);
  }
}

TEST(SolvePolynomialTest, KeepsSlotsAboveItsRootsAndSetsComplete) {
  RootTable RT{};
  RT.complete = 0;
  RT.roots[3].re = 42;
  RT.roots[3].method = Method::kBairstow;
  SolvePolynomial(PolynomialOf({1, 0, -2}), 0, RT);
  EXPECT_EQ(RT.complete, 1);
  EXPECT_EQ(RT.count, 2);
  EXPECT_EQ(RT.roots[3].re, 42);
  EXPECT_EQ(RT.roots[3].method, Method::kBairstow);
}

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
