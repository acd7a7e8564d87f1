/*
 * Checks that an equation whose coefficients all lie below 1 in magnitude is multiplied in place
 * by a single power of two that brings the largest into [1, 2), while one that reaches 1, or is
 * all zero, keeps its bits. The first test compares whole polynomials with results worked out by
 * hand; the second reads the exponent off the result and holds each coefficient to it.
 */
#include "answer/scale_small_equation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "tests/polynomial_of.h"
#include "tests/same_bits.h"

namespace tornal {
namespace {

TEST(ScaleSmallEquationTest, ScaledOrUntouched) {
  struct Case {
    const char* name;
    Polynomial equation;
    Polynomial expected;
  };
  // Even the largest long double under 1 must be doubled, and twice it is still under 2.
  const long double belowOne = std::nextafter(1.0L, 0.0L);
  // For example -0x3p-62 is -1.5 times 2^-61, so the factor is 2^61 and the 2^-70 beside it
  // becomes 2^-9.
  const Case cases[] = {
      // A coefficient of magnitude 1 or more leaves every bit as it is.
      {"exactly 1", PolynomialOf({0.5L, 1, 1e-30L}), PolynomialOf({0.5L, 1, 1e-30L})},
      {"exactly -1 at the constant", PolynomialOf({1e-12L, -1}), PolynomialOf({1e-12L, -1})},
      {"large", PolynomialOf({3, -7e300L, 0.1L}), PolynomialOf({3, -7e300L, 0.1L})},
      {"every coefficient zero", PolynomialOf({0, -0.0L, 0}), PolynomialOf({0, -0.0L, 0})},
      // Below 1: the largest magnitude lands in [1, 2), whatever its sign and position.
      {"just below 1", PolynomialOf({belowOne, 0.25L}), PolynomialOf({2 * belowOne, 0.5L})},
      {"one half", PolynomialOf({0.5L, -0.125L}), PolynomialOf({1, -0.25L})},
      {"negative largest at the constant", PolynomialOf({0x1p-70L, 0, -0x3p-62L}),
       PolynomialOf({0x1p-9L, 0, -1.5L})},
      {"zeros keep their sign", PolynomialOf({-0.0L, 0x1p-40L, 0}), PolynomialOf({-0.0L, 1, 0})},
      {"subnormal", PolynomialOf({LDBL_TRUE_MIN, -3 * LDBL_TRUE_MIN}), PolynomialOf({0.5L, -1.5L})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polynomial scaled = c.equation;
    ScaleSmallEquation(scaled);
    EXPECT_TRUE(SameBits(scaled, c.expected));
  }
}

// Decimal coefficients: every one times the same power of two, so no digit is lost.
TEST(ScaleSmallEquationTest, ExactForDecimals) {
  const Polynomial equation = PolynomialOf({1e-12L, -1.9e-12L, -3.39e-12L, 1.955e-12L});
  Polynomial scaled = equation;
  ScaleSmallEquation(scaled);
  EXPECT_GE(std::fabs(scaled.coef[1]), 1);
  EXPECT_LT(std::fabs(scaled.coef[1]), 2);
  // coef[1] holds -3.39e-12, the largest magnitude; its binary exponent goes from -39 to 0, which
  // makes this 39.
  const int exponent = std::ilogb(scaled.coef[1]) - std::ilogb(equation.coef[1]);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_TRUE(SameBits(scaled.coef[i], std::scalbn(equation.coef[i], exponent))) << i;
    EXPECT_TRUE(SameBits(std::scalbn(scaled.coef[i], -exponent), equation.coef[i])) << i;
  }
}

}  // namespace
}  // namespace tornal
