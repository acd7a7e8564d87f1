// Divisions in 128-bit integers go through exactly when the factor divides, and give up on a
// remainder or an overflow without touching the polynomial.
#include "wide_integer/wide_integer_polynomial.h"

#include <gtest/gtest.h>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

TEST(WideIntegerPolynomialTest, DividesOnlyExactly) {
  WideIntegerPolynomial C;
  // 0.75x² − 2x + 1 = (3x − 2)(x − 2)/4, made integer by the power of two.
  ASSERT_TRUE(Integerize(PolynomialOf({0.75L, -2, 1}), C));
  EXPECT_EQ(C.degree, 2);
  EXPECT_TRUE(C.coef[2] == 3 && C.coef[1] == -8 && C.coef[0] == 4);
  EXPECT_EQ(Multiplicity(C, 2, 3, false, 5), 1);
  EXPECT_EQ(Multiplicity(C, 1, 3, false, 5), 0);
  WideIntegerPolynomial D = C;
  ASSERT_TRUE(DivideLinear(D, 2, 1));
  EXPECT_TRUE(D.degree == 1 && D.coef[1] == 3 && D.coef[0] == -2);
  EXPECT_FALSE(DivideLinear(D, 1, 1));
  EXPECT_TRUE(D.degree == 1 && D.coef[1] == 3 && D.coef[0] == -2);
  // (x² + 1)²: i twice, and 1 ± i not at all.
  ASSERT_TRUE(Integerize(PolynomialOf({1, 0, 2, 0, 1}), C));
  EXPECT_EQ(Multiplicity(C, 0, 1, true, 5), 2);
  EXPECT_EQ(Multiplicity(C, 0, 1, true, 1), 1);
  EXPECT_EQ(Multiplicity(C, 1, 1, true, 5), 0);
  // A step past 2^127 gives up rather than wrap.
  ASSERT_TRUE(Integerize(PolynomialOf({1, 0, 0, 0x1p62L}), C));
  const Wide huge = static_cast<Wide>(1) << 80;
  EXPECT_FALSE(DivideLinear(C, huge, 1));
  EXPECT_EQ(C.degree, 3);
  // Zero, and bits too far apart, have no integer form.
  EXPECT_FALSE(Integerize(PolynomialOf({0, 0}), C));
  EXPECT_FALSE(Integerize(PolynomialOf({1, 0x1p-70L}), C));
}

}  // namespace
}  // namespace tornal
