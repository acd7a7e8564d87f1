#include "batch/equation_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/same_bits.h"
namespace tornal {
namespace {

// Coefficients in decreasing powers, as the coefficient form writes them.
using Coefficients = std::vector<long double>;

Coefficients Decreasing(const Polynomial& P) {
  Coefficients coef;
  for (int power = P.degree; power >= 0; --power) coef.push_back(P.coef[power]);
  return coef;
}

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int k = 0; k < times; ++k) repeated += text;
  return repeated;
}

std::string Show(const Coefficients& coef) {
  std::string text;
  for (long double c : coef) text += std::to_string(static_cast<double>(c)) + " ";
  return text;
}

void ExpectCoefficients(const Polynomial& P, const Coefficients& expected) {
  const Coefficients got = Decreasing(P);
  ASSERT_EQ(got.size(), expected.size()) << Show(got);
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_TRUE(SameBits(got[k], expected[k])) << "coefficient " << k << " of " << Show(got);
  }
  for (int power = P.degree + 1; power < kCoefficientSlots; ++power) {
    EXPECT_TRUE(SameBits(P.coef[power], 0)) << "slot " << power;
  }
}

TEST(ReadEquationLineTest, SkipsBlankAndCommentLines) {
  const char* cases[] = {"", " ", "\t \t", "#", "# x^2 - 1", "   #1 2 3", "\r", "  \r"};
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ReadEquationLine(line).kind, LineKind::kSkipped);
  }
}

TEST(ReadEquationLineTest, ReadsEquations) {
  struct Case {
    std::string line;
    Coefficients expected;  // decreasing powers
  };
  const Case cases[] = {
      // The coefficient form: blanks and tabs between numbers, anywhere around them.
      {"1 -3 6 -12 8", {1, -3, 6, -12, 8}},
      {"\t 2\t\t-1  ", {2, -1}},
      {"+5", {5}},
      {"1.5e3 .5 5. -0", {1500, 0.5L, 5, -0.0L}},
      {"0x1.8p+3 -0X.8 0x10", {12, -0.5L, 16}},
      {"1 0x1p-16445", {1, std::ldexp(1.0L, -16445)}},
      {"1" + Repeat(" 0", 29) + " 7", Coefficients{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}},
      // Zero leading coefficients lower the degree; all zero is the zero constant.
      {"0 0 1 2", {1, 2}},
      {"0 0 0", {0}},
      {"-0", {-0.0L}},
      // A line end from a CRLF file.
      {"1 2\r", {1, 2}},
      // The expression form: the examples, blanks anywhere or nowhere.
      {"x^3 - 2x + 1", {1, 0, -2, 1}},
      {"-0.5*x^2 + 3", {-0.5L, 0, 3}},
      {"2 x^30 - 1e-3 x",
       Coefficients{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1e-3L, 0}},
      {"x^2-1", {1, 0, -1}},
      {"  3 * x ^ 2 - x\t= 0  ", {3, -1, 0}},
      {"x=0", {1, 0}},
      {"x = 0.0e5", {1, 0}},
      {"+x", {1, 0}},
      {"-x^1 + 2x^0", {-1, 2}},
      {"x^02 + x^000", {1, 0, 1}},
      {"-7 = 0", {-7}},
      {"x\r", {1, 0}},
      // Hexadecimal coefficients; "0x" is a zero before x unless a hexadecimal digit follows.
      {"0x1p3x + 0x.8", {8, 0.5L}},
      {"0x1p-3*x^2", {0.125L, 0, 0}},
      {"0x^2 + 1", {1}},
      {"0 x^2 + 0.x + 1", {1}},
      // Terms of one power add up; terms may come in any order.
      {"x + x + 0.5x", {2.5L, 0}},
      {"1 + x^2 + 2 - x^2 + x", {1, 3}},
      {"x^2 - x^2", {0}},
      {"1e4932x - 1e4932x + 1", {1}},
      // A number as long as the dialogue takes.
      {"0." + std::string(4093, '0') + "5 x", {5e-4094L, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 60));
    const EquationLine read = ReadEquationLine(c.line);
    ASSERT_EQ(read.kind, LineKind::kEquation) << read.message;
    ExpectCoefficients(read.equation, c.expected);
  }
}

TEST(ReadEquationLineTest, RejectsWithWhereAndWhat) {
  struct Case {
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      // Bad numbers, in either form.
      {"1 2,5 3", "column 3: bad number \"2,5\""},
      {"1 - 3", "column 3: bad number \"-\""},
      {"--1", "column 1: bad number \"--1\""},
      {"1 inf", "column 3: bad number \"inf\""},
      {"nan", "column 1: bad number \"nan\""},
      {"1 2 # note", "column 5: bad number \"#\""},
      {"12abc x", "column 1: bad number \"12abc\""},
      {"1.2.3x", "column 1: bad number \"1.2.3\""},
      {"2e x", "column 1: bad number \"2e\""},
      {"x + 1e+", "column 5: bad number \"1e+\""},
      {"0x1e-3 x", "column 1: bad number \"0x1e-3\""},
      {"x + .", "column 5: bad number \".\""},
      {"1e5000 x", "column 1: number too large \"1e5000\""},
      {"1 -0x1p16384", "column 3: number too large \"-0x1p16384\""},
      {"1" + std::string(4096, '0'),
       "column 1: number longer than 4096 characters \"1" + std::string(63, '0') + "...\""},
      // Too many coefficients.
      {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32",
       "column 85: more than 31 coefficients"},
      // Where a term must start.
      {"X^2 - 1", "column 1: expected a number or x, found \"X\""},
      {"x - -1", "column 5: expected a number or x, found \"-\""},
      {"x +", "column 4: expected a number or x, found the end of the line"},
      {"= 0", "column 1: expected a number or x, found \"=\""},
      {"x + y", "column 5: expected a number or x, found \"y\""},
      {"x + * x", "column 5: expected a number or x, found \"*\""},
      // After '*' and '^'.
      {"2*", "column 3: expected x after \"*\", found the end of the line"},
      {"2 * 3", "column 5: expected x after \"*\", found \"3\""},
      {"x^", "column 3: expected a power from 0 to 30, found the end of the line"},
      {"x^2.5", "column 3: expected a power from 0 to 30, found \"2.5\""},
      {"x^-1", "column 3: expected a power from 0 to 30, found \"-\""},
      {"x^31", "column 3: expected a power from 0 to 30, found \"31\""},
      {"x^000031", "column 3: expected a power from 0 to 30, found \"000031\""},
      {"x^99999999999999999999",
       "column 3: expected a power from 0 to 30, found \"99999999999999999999\""},
      {"0x^31 + 1", "column 4: expected a power from 0 to 30, found \"31\""},
      {"x^x", "column 3: expected a power from 0 to 30, found \"x\""},
      // Between terms.
      {"2x x", "column 4: expected +, - or =, found \"x\""},
      {"1 2 x", "column 3: expected +, - or =, found \"2\""},
      {"x^2x", "column 4: expected +, - or =, found \"x\""},
      {"2X", "column 2: expected +, - or =, found \"X\""},
      {"x\xc2\xb2 - 1", "column 2: expected +, - or =, found \"\xc2\xb2\""},
      {"x - 1\r\r", "column 6: expected +, - or =, found \"\\x0D\""},
      {"x\v+ 1", "column 2: expected +, - or =, found \"\\x0B\""},
      {"x^2 - 1 # note", "column 9: expected +, - or =, found \"#\""},
      // The right side.
      {"x = 1", "column 5: expected 0 after \"=\", found \"1\""},
      {"x = -0", "column 5: expected 0 after \"=\", found \"-\""},
      {"x =", "column 4: expected 0 after \"=\", found the end of the line"},
      {"x = 0x", "column 6: expected the end of the line after \"= 0\", found \"x\""},
      {"x = 0 = 0", "column 7: expected the end of the line after \"= 0\", found \"=\""},
      // Sums beyond the range, at the term that overflows.
      {"1e4932x + 1e4932 x", "column 11: the terms in x^1 add up beyond the largest number"},
      {"-1e4932 - 1e4932 = 0", "column 11: the terms in x^0 add up beyond the largest number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 60));
    const EquationLine read = ReadEquationLine(c.line);
    ASSERT_EQ(read.kind, LineKind::kError);
    EXPECT_EQ(read.message, c.message);
  }
}

TEST(ReadEquationLineTest, BothFormsOfOneEquationAgree) {
  struct Case {
    std::string expression;
    std::string coefficients;
  };
  const Case cases[] = {
      {"x^4 - 3x^3 + 6x^2 - 12x + 8", "1 -3 6 -12 8"},
      {"8 - 12x + 6x^2 - 3x^3 + x^4 = 0", "1 -3 6 -12 8"},
      {"0.1x^2 + 0x1.8p-1x - 1e-300", "0.1 0x1.8p-1 -1e-300"},
      {"-x^30 + 1", "-1" + Repeat(" 0", 29) + " 1"},
      {"0x^3 + 2x - 4", "0 2 -4"},
      {"5 = 0", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    const EquationLine expression = ReadEquationLine(c.expression);
    const EquationLine coefficients = ReadEquationLine(c.coefficients);
    ASSERT_EQ(expression.kind, LineKind::kEquation) << expression.message;
    ASSERT_EQ(coefficients.kind, LineKind::kEquation) << coefficients.message;
    ExpectCoefficients(expression.equation, Decreasing(coefficients.equation));
  }
}

}  // namespace
}  // namespace tornal
