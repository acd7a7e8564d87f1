#include "exact/exact_polynomial.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "exact/exact_number.h"

namespace tornal {
namespace {

ExactPolynomial Number(const std::string& text) {
  return ExactPolynomial::Constant(ReadExactNumber(text).value);
}

// x - root, with root as written.
ExactPolynomial Factor(const std::string& root) {
  ExactPolynomial factor = ExactPolynomial::PowerOfX(1);
  factor -= Number(root);
  return factor;
}

// The coefficients nearest the exact ones, in increasing powers.
std::vector<long double> Nearest(const ExactPolynomial& P) {
  std::vector<long double> coef;
  for (long power = 0; power <= P.Degree(); ++power) {
    coef.push_back(NearestLongDouble(P.Coefficient(power)));
  }
  return coef;
}

std::size_t BitsOf(std::size_t n) {
  std::size_t bits = 0;
  for (; n > 0; n >>= 1) ++bits;
  return bits;
}

TEST(ExactPolynomialTest, ExpandsExactly) {
  // (x - 0.1)^2 is x^2 - x/5 + 1/100, each coefficient rounded once.
  EXPECT_EQ(Nearest(Factor("0.1").Power(2)),
            (std::vector<long double>{1.0L / 100, -1.0L / 5, 1}));

  // (x - 1)^3 (x^2 + 1).
  ExactPolynomial P = Factor("1").Power(3);
  ExactPolynomial quadratic = ExactPolynomial::PowerOfX(2);
  quadratic += Number("1");
  P *= quadratic;
  EXPECT_EQ(Nearest(P), (std::vector<long double>{-1, 3, -4, 4, -3, 1}));
  EXPECT_TRUE(P.CoefficientIsZero(6));
  EXPECT_FALSE(P.CoefficientIsZero(5));

  // Ten tenths less one is zero, as it is not in binary.
  ExactPolynomial tenths;
  for (int k = 0; k < 10; ++k) tenths += Number("0.1");
  tenths -= Number("1");
  EXPECT_TRUE(tenths.IsZero());
  EXPECT_EQ(tenths.Degree(), -1);
  EXPECT_TRUE(tenths.CoefficientIsZero(0));

  ExactPolynomial negated = Factor("2");
  negated.Negate();
  EXPECT_EQ(Nearest(negated), (std::vector<long double>{2, -1}));
  EXPECT_TRUE(Factor("5").Power(0).Degree() == 0);
}

TEST(ExactPolynomialTest, CopiesAreApartAndMovesKeepTheValue) {
  ExactPolynomial a = Factor("3");
  ExactPolynomial b = a;
  b *= a;
  EXPECT_EQ(a.Degree(), 1);
  EXPECT_EQ(b.Degree(), 2);
  ExactPolynomial c = std::move(b);
  EXPECT_EQ(Nearest(c), (std::vector<long double>{9, -6, 1}));
  a = c;
  EXPECT_EQ(a.Degree(), 2);
}

// The cost of a line is bounded before each operation from the heights of its operands:
// the bounds the header gives must hold, with sums, products and powers of mixed heights.
TEST(ExactPolynomialTest, HeightsStayWithinTheirBounds) {
  const ExactPolynomial operands[] = {
      Number("0"),          Number("-7"),         Factor("0.1"),
      Factor("1e-300"),     Factor("-12345.678"), Factor("0x1.8p-60").Power(5),
      Factor("99").Power(7) *= Factor("0.003"),
  };
  for (const ExactPolynomial& a : operands) {
    for (const ExactPolynomial& b : operands) {
      ExactPolynomial sum = a;
      sum += b;
      EXPECT_LE(sum.HeightBits(), a.HeightBits() + b.HeightBits() + 1);
      ExactPolynomial product = a;
      product *= b;
      const std::size_t shorter = std::min(a.Degree(), b.Degree()) + 1;
      EXPECT_LE(product.HeightBits(), a.HeightBits() + b.HeightBits() + BitsOf(shorter));
    }
    for (unsigned e : {0u, 1u, 2u, 5u, 30u}) {
      const std::size_t length = a.Degree() + 1;
      EXPECT_LE(a.Power(e).HeightBits(), e * (a.HeightBits() + BitsOf(length)) + 2);
    }
  }
}

}  // namespace
}  // namespace tornal
