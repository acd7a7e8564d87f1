#include "answer/verification_letter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

const long double kBelow = std::nextafter(kVerificationTolerance, 0.0L);

TEST(ReversedEquationTest, ReversesTheCoefficients) {
  const Polynomial reversed = ReversedEquation(PolynomialOf({1, 2, 3, 4}));
  EXPECT_EQ(reversed.degree, 3);
  EXPECT_EQ(reversed.coef[3], 4);
  EXPECT_EQ(reversed.coef[2], 3);
  EXPECT_EQ(reversed.coef[1], 2);
  EXPECT_EQ(reversed.coef[0], 1);
}

TEST(VerificationLetterTest, Letters) {
  struct Case {
    const char* name;
    Polynomial equation;
    long double re, im;
    char expected;
  };
  const Case cases[] = {
      // The direct test.
      {"exact real root", PolynomialOf({1, -3, 2}), 2, 0, 'R'},
      {"exact complex root", PolynomialOf({1, 0, 4}), -0.0L, 2, 'R'},
      {"neither test passes", PolynomialOf({1, -3, 2}), 5, 0, 'E'},
      // The reciprocal test: x - 1e20 one unit in the last place off its root misses by 8;
      // 1 - 1e20·x at the reciprocal misses by about 1e-19.
      {"large real root", PolynomialOf({1, -1e20L}), std::nextafter(1e20L, 1e21L), 0, 'I'},
      // x² + 1e20 at a slightly wrong 1e10·i: only the reciprocal -1e-10·i is close enough.
      {"complex root by its reciprocal", PolynomialOf({1, 0, 1e20L}), 0, 1e10L + 1e-8L, 'I'},
      // The strict boundary: |a·2 + 0| = 2a fails, the reversed |0·0.5 + a| = a decides.
      {"reciprocal residual exactly the tolerance", PolynomialOf({kVerificationTolerance, 0}), 2, 0,
       'E'},
      {"reciprocal residual just below", PolynomialOf({kBelow, 0}), 2, 0, 'I'},
      // A zero root has no reciprocal.
      {"zero root, residual exactly the tolerance", PolynomialOf({1, kVerificationTolerance}), 0, 0,
       'E'},
      {"zero root, residual just below", PolynomialOf({1, kBelow}), 0, 0, 'R'},
      {"negative zero root", PolynomialOf({1, 1}), -0.0L, 0, 'E'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VerificationLetter(c.equation, ReversedEquation(c.equation), c.re, c.im),
              c.expected);
  }
}

}  // namespace
}  // namespace tornal
