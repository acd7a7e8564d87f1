#include "answer/answer.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();

// What ends a solve before the engine, and the degree of what is solved.
TEST(AnswerEquationTest, Outcomes) {
  struct Case {
    const char* name;
    Polynomial equation;
    Outcome outcome;
    int solvedDegree;
    int count;
  };
  const Case cases[] = {
      {"zero polynomial", PolynomialOf({0, 0, 0}), Outcome::kZeroPolynomial, 0, 0},
      {"zero constant", PolynomialOf({0}), Outcome::kZeroPolynomial, 0, 0},
      {"nonzero constant after leading zeros", PolynomialOf({0, 0, -3}), Outcome::kNonzeroConstant,
       0, 0},
      {"infinite coefficient", PolynomialOf({1, kInf, 2}), Outcome::kNonFiniteCoefficient, 2, 0},
      {"NaN leading coefficient", PolynomialOf({kNan, 1}), Outcome::kNonFiniteCoefficient, 1, 0},
      {"leading zero lowers the degree", PolynomialOf({0, 1, -3, 2}), Outcome::kSolved, 2, 2},
      {"solved", PolynomialOf({1, -3, 6, -12, 8}), Outcome::kSolved, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer answer = AnswerEquation(c.equation, Effort::kHigh);
    EXPECT_EQ(answer.outcome, c.outcome);
    EXPECT_EQ(answer.solved.degree, c.solvedDegree);
    EXPECT_EQ(answer.count, c.count);
  }
}

// A random degree-27 equation Bairstow's iteration cannot finish at effort 1.
TEST(AnswerEquationTest, GaveUp) {
  const Answer answer = AnswerEquation(
      PolynomialOf({-73, -10, 26, 81, -62, -8, -82, -27, 17, 20, 20, -76, -81, 87, -78, 91, -52,
                    69, -30, 14, 86, 62, -88, -4, -34, -80, 28, -12}),
      Effort::kHigh);
  EXPECT_EQ(answer.outcome, Outcome::kGaveUp);
  EXPECT_EQ(answer.count, 0);
}

// The letters judge the roots against the equation solved: 1e-12·(x² - 3x + 2) is solved
// scaled up, with the same two roots.
TEST(AnswerEquationTest, RootsWithTheirLetters) {
  const Answer answer = AnswerEquation(PolynomialOf({1e-12L, -3e-12L, 2e-12L}), Effort::kHigh);
  ASSERT_EQ(answer.outcome, Outcome::kSolved);
  ASSERT_EQ(answer.count, 2);
  EXPECT_GE(-answer.solved.coef[1], 1);
  EXPECT_LT(-answer.solved.coef[1], 2);
  for (int i = 0; i < answer.count; ++i) {
    EXPECT_EQ(answer.roots[i].test, 'R');
    EXPECT_EQ(answer.roots[i].im, 0);
  }
  EXPECT_NEAR(answer.roots[0].re + answer.roots[1].re, 3, 1e-15L);
}

// The answer's roots are the engine's, in its order, counted from 0 with their methods.
TEST(AnswerEquationTest, KeepsTheEnginesRoots) {
  // (x − 2)(2x − 1)(x² + 1)(x² + x + 3): four methods.
  const Polynomial P = PolynomialOf({2, -3, 5, -16, 9, -13, 6});
  RootTable RT{};
  SolvePolynomial(P, Effort::kLow, RT);
  ASSERT_EQ(RT.complete, 1);
  const Answer answer = AnswerEquation(P, Effort::kLow);
  ASSERT_EQ(answer.count, RT.count);
  for (int k = 0; k < answer.count; ++k) {
    EXPECT_EQ(answer.roots[k].re, ZeroBasedRoot(RT, k).re) << k;
    EXPECT_EQ(answer.roots[k].im, ZeroBasedRoot(RT, k).im) << k;
    EXPECT_EQ(answer.roots[k].method, RootMethodOf(ZeroBasedRoot(RT, k).method)) << k;
  }
}

// The tags are the engine's, and "Simul" for the simultaneous iteration.
TEST(AnswerEquationTest, MethodTags) {
  const struct {
    RootMethod method;
    const char* tag;
  } cases[] = {
      {RootMethod::kInteger, "Integ"},      {RootMethod::kRational, "Ratnl"},
      {RootMethod::kGauss, "Gauss"},        {RootMethod::kSubstitution, "Subst"},
      {RootMethod::kBairstow, "Brstw"},     {RootMethod::kSecondDegree, "SecDg"},
      {RootMethod::kFirstDegree, "FstDg"},  {RootMethod::kSimultaneous, "Simul"},
  };
  for (const auto& c : cases) EXPECT_STREQ(MethodTag(c.method), c.tag);
}

}  // namespace
}  // namespace tornal
