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

}  // namespace
}  // namespace tornal
