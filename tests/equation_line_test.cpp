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
  const char* cases[] = {"",   " ",    "\t \t", "#",        "# x^2 - 1",
                         "   #1 2 3", "\r", "  \r", "# x\xC2\xB2 \xE2\x88\x92 1 \xFF"};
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
      // Integers of 18 digits and fewer are read in one pass; longer ones, or any other
      // character, take the full reading, with the same values.
      {"-999999999999999999 +0 7", {-999999999999999999.0L, 0, 7}},
      {"1234567890123456789 -18446744073709551615",
       {1234567890123456789.0L, -18446744073709551615.0L}},
      {"3 007 1e0", {3, 7, 1}},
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
      // Products and powers of parenthesised polynomials, expanded; a '(' after a factor is
      // a product, and so is an x after a bare number.
      {"(x-1)*(x+2)", {1, 1, -2}},
      {"(x-1)(x+2)", {1, 1, -2}},
      {"(x-1)^3", {1, -3, 3, -1}},
      {"(x-1)^3*(x^2+1)", {1, -3, 4, -4, 3, -1}},
      {"2(x+1)^2", {2, 4, 2}},
      {"-(x-2)", {-1, 2}},
      {"x(x-1)", {1, -1, 0}},
      {"((x-1)(x+1))^2", {1, 0, -2, 0, 1}},
      {"( ( (x) ) ) ^ 2 - ( x - 1 ) ^ 0", {1, 0, -1}},
      {"(x^15 + 1)^2", Coefficients{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"x^20 * x^10", Coefficients{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"2 * 3", {6}},
      {"3(2)", {6}},
      {"2*3x", {6, 0}},
      // A power binds closer than a sign or a product.
      {"-x^2", {-1, 0, 0}},
      {"-2^2", {-4}},
      {"(2x)^2 - 2x^2", {2, 0, 0}},
      // Every number is exact and the coefficients are rounded once at the end: 1, -1/5 and
      // 1/100 are the long doubles nearest the fractions, not the products of rounded tenths.
      {"(x-0.1)^2", {1, -0.2L, 0.01L}},
      {"0.1x + 0.2x - 0.3x + 1", {1}},
      {"(0x1p-8220 x)^2", {std::ldexp(1.0L, -16440), 0, 0}},
      {"(0x1p-8300 x)^2 + 1", {1}},
      {"1e5000x * 1e-5000 - 1e-5000", {1, -0.0L}},
      {"1e-5000 x^2 + x", {1, 0}},
      // "**" for "^", superscript powers, the minus sign U+2212.
      {"2*x**2", {2, 0, 0}},
      {"(x - 1) ** 2", {1, -2, 1}},
      {"x\xC2\xB2", {1, 0, 0}},
      {"x\xC2\xB3\xE2\x81\xB0 - x\xC2\xB9 + x\xE2\x81\xB0",
       Coefficients{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 1}},
      {"(x-1)\xC2\xB2", {1, -2, 1}},
      {"2x\xE2\x81\xB4 + x\xE2\x81\xB9", {1, 0, 0, 0, 0, 2, 0, 0, 0, 0}},
      {"x \xE2\x88\x92 1", {1, -1}},
      {"\xE2\x88\x92x\xC2\xB2 \xE2\x88\x92 \xE2\x88\x92" "1", {-1, 0, 1}},
      // A right side, moved over exactly; "= 0" as before.
      {"x^2 = 1", {1, 0, -1}},
      {"(x-1)^2 = x^2", {-2, 1}},
      {"x = -x", {2, 0}},
      {"0.1 = 0.1 + x", {-1, 0}},
      // The zero polynomial, as "0" reads.
      {"x^2 = x^2", {0}},
      // A trailing comment.
      {"x^2 - 1 # note", {1, 0, -1}},
      {"x^2 = 1# (x-1)(x+1)", {1, 0, -1}},
      // A sign after an operator.
      {"x^2 + -4", {1, 0, -4}},
      {"x^2 - -4", {1, 0, 4}},
      {"2*-x", {-2, 0}},
      {"x - -1", {1, 1}},
      {"x^2 = -1", {1, 0, 1}},
      // A zero sum's sign is the one adding up in long double in the order written gives:
      // -0 only where every term of a side was -0, less a +0 on the right.
      {"x - 0", {1, -0.0L}},
      {"x + 0 - 0", {1, 0}},
      {"x - 0 + 1 - 1", {1, 0}},
      {"x - -0", {1, 0}},
      {"x + 2*-0", {1, -0.0L}},
      {"- 0*x^0 + 1*x^1 = 0", {1, -0.0L}},
      {"x - 0 = -0", {1, 0}},
      {"x = 0", {1, 0}},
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
      {"1 2-", "column 3: bad number \"2-\""},
      {"1 +", "column 3: bad number \"+\""},
      {"12abc x", "column 1: bad number \"12abc\""},
      {"1.2.3x", "column 1: bad number \"1.2.3\""},
      {"2e x", "column 1: bad number \"2e\""},
      {"x + 1e+", "column 5: bad number \"1e+\""},
      {"0x1e-3 x", "column 1: bad number \"0x1e-3\""},
      {"x + .", "column 5: bad number \".\""},
      {"1" + std::string(4096, '0'),
       "column 1: number longer than 4096 characters \"1" + std::string(63, '0') + "...\""},
      // Exponents beyond what one number may cost, in the expression form.
      {"1e100001 x", "column 1: exponent beyond 100000 \"1e100001\""},
      {"x + 0x1p-100001", "column 5: exponent beyond 100000 \"0x1p-100001\""},
      // Too many coefficients.
      {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32",
       "column 85: more than 31 coefficients"},
      // Where a term must start; one sign after an operator.
      {"X^2 - 1", "column 1: expected a number, x or \"(\", found \"X\""},
      {"x - - - 1", "column 7: expected a number, x or \"(\", found \"-\""},
      {"--x", "column 2: expected a number, x or \"(\", found \"-\""},
      {"x +", "column 4: expected a number, x or \"(\", found the end of the line"},
      {"= 0", "column 1: expected a number, x or \"(\", found \"=\""},
      {"x + y", "column 5: expected a number, x or \"(\", found \"y\""},
      {"x + * x", "column 5: expected a number, x or \"(\", found \"*\""},
      {"2*", "column 3: expected a number, x or \"(\", found the end of the line"},
      {"2 * ) x", "column 5: expected a number, x or \"(\", found \")\""},
      {"()", "column 2: expected a number, x or \"(\", found \")\""},
      {"x =", "column 4: expected a number, x or \"(\", found the end of the line"},
      {"x^2 = # 1", "column 7: expected a number, x or \"(\", found \"#\""},
      // After '^' or "**", and superscript powers.
      {"x^", "column 3: expected a power from 0 to 30, found the end of the line"},
      {"x**", "column 4: expected a power from 0 to 30, found the end of the line"},
      {"x^2.5", "column 3: expected a power from 0 to 30, found \"2.5\""},
      {"x^-1", "column 3: expected a power from 0 to 30, found \"-\""},
      {"2^-1", "column 3: expected a power from 0 to 30, found \"-\""},
      {"x^31", "column 3: expected a power from 0 to 30, found \"31\""},
      {"x^000031", "column 3: expected a power from 0 to 30, found \"000031\""},
      {"x^99999999999999999999",
       "column 3: expected a power from 0 to 30, found \"99999999999999999999\""},
      {"0x^31 + 1", "column 4: expected a power from 0 to 30, found \"31\""},
      {"x^x", "column 3: expected a power from 0 to 30, found \"x\""},
      {"(x-1)^31", "column 7: expected a power from 0 to 30, found \"31\""},
      {"x\xC2\xB3\xC2\xB9", "column 2: expected a power from 0 to 30, found U+00B3 U+00B9"},
      // Degrees past 30, at the power or the factor that takes them there.
      {"(x^2+1)^16", "column 8: the power takes the degree past 30"},
      {"(x\xC2\xB2+1)\xC2\xB9\xE2\x81\xB6", "column 8: the power takes the degree past 30"},
      {"x^20 * x^11", "column 8: the product takes the degree past 30"},
      {"(x^16)(x^15) = 0", "column 7: the product takes the degree past 30"},
      // Between terms, in parentheses and after the right side.
      {"2x x", "column 4: expected +, - or =, found \"x\""},
      {"1 2 x", "column 3: expected +, - or =, found \"2\""},
      {"x^2x", "column 4: expected +, - or =, found \"x\""},
      {"x^2^3", "column 4: expected +, - or =, found \"^\""},
      {"(x-1)2", "column 6: expected +, - or =, found \"2\""},
      {"(x+1)x", "column 6: expected +, - or =, found \"x\""},
      {"2X", "column 2: expected +, - or =, found \"X\""},
      {"x)", "column 2: expected +, - or =, found \")\""},
      {"(x-1", "column 5: expected +, - or \")\", found the end of the line"},
      {"(x # 1)", "column 4: expected +, - or \")\", found \"#\""},
      {"(x = 1)", "column 4: expected +, - or \")\", found \"=\""},
      {"x = 0 = 0", "column 7: expected +, - or the end of the line, found \"=\""},
      {"x = 1 2", "column 7: expected +, - or the end of the line, found \"2\""},
      // What cannot be seen is named by its code point; bytes that are not UTF-8 as \xHH.
      {"x\xC2\xA0- 1", "column 2: expected +, - or =, found U+00A0"},
      {"\xEF\xBB\xBFx^2", "column 1: expected a number, x or \"(\", found U+FEFF"},
      {"x - 1\r\r", "column 6: expected +, - or =, found U+000D"},
      {"x\v+ 1", "column 2: expected +, - or =, found U+000B"},
      {"x\xFF", "column 2: expected +, - or =, found \"\\xFF\""},
      {"1 2\xC2\xA0" "3", "column 3: bad number \"2\" U+00A0 \"3\""},
      {"1 \xE2\x88\x92" "3", "column 3: bad number U+2212 \"3\""},
      // The bounds on what one line costs: nesting, and the size of exact values.
      {std::string(101, '(') + "x" + std::string(101, ')'),
       "column 101: parentheses nested deeper than 100"},
      {"(x - 1e-99999)^30", "column 15: the exact values grow past the bound of one line"},
      // Values that stay small, but cost a third of a million bits a number to read: the line
      // runs out of what it may cost well before its end.
      {"x + " + Repeat("1e99999*1e-99999*", 400) + "1",
       "column 2750: the exact values grow past the bound of one line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 60));
    const EquationLine read = ReadEquationLine(c.line);
    ASSERT_EQ(read.kind, LineKind::kError);
    EXPECT_EQ(read.message, c.message);
  }
}

// Where 80 bits do not hold the line's numbers, the numbers go with the line exactly (lowest
// power first); beyond their range only those do. Exact lines carry nothing more.
TEST(ReadEquationLineTest, NumbersHeldExactlyWhere80BitsFallShort) {
  struct Case {
    std::string line;
    bool beyondRange;
    std::vector<std::string> exact;
  };
  const std::string tenTo5000 = "1" + std::string(5000, '0');
  const Case cases[] = {
      // Exact in 80 bits: integers, binary fractions, hexadecimal of 64 bits.
      {"1 -3 2", false, {}},
      {"0.5 0.25 0x1.8p-3", false, {}},
      {"(x - 0.5)^2", false, {}},
      // Rounded: decimals, hexadecimal beyond 64 bits, a value too small for 80 bits.
      {"1 -0.2 0.01", false, {"1/100", "-1/5", "1"}},
      {"(x - 0.1)^2", false, {"1/100", "-1/5", "1"}},
      {"0x1.00000000000000008p0 1", false, {"1", "36893488147419103233/36893488147419103232"}},
      {"1e-5000 0 1", false, {"1", "0", "1/" + tenTo5000}},
      {"1e-5000 x^5 + x^4 - x^2", false, {"0", "0", "-1", "0", "1", "1/" + tenTo5000}},
      // Beyond the range, in either form.
      {"1 1e5000", true, {tenTo5000, "1"}},
      {"x - 1e5000", true, {"-" + tenTo5000, "1"}},
      {"1e4932x + 1e4932 x", true, {"0", "2" + std::string(4932, '0')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 60));
    const EquationLine read = ReadEquationLine(c.line);
    ASSERT_EQ(read.kind, LineKind::kEquation) << read.message;
    EXPECT_EQ(read.beyondRange, c.beyondRange);
    EXPECT_EQ(read.exact, c.exact);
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
      {"(x-1)^2 = 0", "1 -2 1"},
      {"x\xC2\xB2 \xE2\x88\x92 2x + 1 # a square", "1 -2 1"},
      {"x**2 - 2*x + 1", "1 -2 1"},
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

namespace tornal {
namespace {

// Past degree 30 where the run lets lines go there: the long polynomial, lowest power first,
// and the same messages at the higher bound.
TEST(ReadEquationLineTest, ReadsLongLinesUpToTheDegreeAllowed) {
  std::string tenThousand = "1";
  for (int k = 0; k < 10000; ++k) tenThousand += k % 2 == 0 ? " -2" : " 3";
  struct Case {
    std::string line;
    int maxDegree;
    std::size_t coefficients;  // 0: the degree-30 polynomial; else the long one's length
    std::string message;       // nonempty: the error expected
  };
  const Case cases[] = {
      {tenThousand, 10000, 10001, ""},
      {tenThousand + " 5", 10000, 0, "column 25003: more than 10001 coefficients"},
      {"x^10000 - 1", 10000, 10001, ""},
      {"(x - 1)^40 (x^2 + 1) = x", 100, 43, ""},
      {"x^101", 100, 0, "column 3: expected a power from 0 to 100, found \"101\""},
      {"(x^50 + 1)^3", 100, 0, "column 11: the power takes the degree past 100"},
      {"x^60 * x^41", 100, 0, "column 8: the product takes the degree past 100"},
      // A line of degree 30 or less is the degree-30 polynomial whatever the bound.
      {"x^30 - 1", 10000, 0, ""},
      {"0x^40 + x^2 - 1", 100, 0, ""},
      // The exact values' bound stays: (x + 1)^10000's binomials need more than 2 MiB.
      {"(x + 1)^10000", 10000, 0, "column 8: the exact values grow past the bound of one line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    const EquationLine read = ReadEquationLine(c.line, c.maxDegree);
    if (!c.message.empty()) {
      EXPECT_EQ(read.kind, LineKind::kError);
      EXPECT_EQ(read.message, c.message);
      continue;
    }
    ASSERT_EQ(read.kind, LineKind::kEquation) << read.message;
    EXPECT_EQ(read.longEquation.size(), c.coefficients);
  }
  // The coefficients lowest power first, the leading one last.
  const EquationLine read = ReadEquationLine(tenThousand, 10000);
  EXPECT_EQ(read.longEquation.back(), 1);
  EXPECT_EQ(read.longEquation[0], 3);
  EXPECT_EQ(read.longEquation[9999], -2);
  const EquationLine power = ReadEquationLine("x^10000 - 1", 10000);
  EXPECT_EQ(power.longEquation[0], -1);
  EXPECT_EQ(power.longEquation[5000], 0);
}

}  // namespace
}  // namespace tornal
