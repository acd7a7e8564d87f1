#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "number_text/numbers.h"

namespace tornal {
namespace {

TEST(ParseRealTest, AcceptsDecimalNumbers) {
  struct Case {
    std::string text;
    long double expected;
  };
  const std::string thousandZeros(1000, '0');
  const Case cases[] = {
      // Plain forms.
      {"0", 0},
      {"-0", -0.0L},
      {"+2", 2},
      {"-3", -3},
      {"007", 7},
      {"2.5", 2.5L},
      {"0.1", 0.1L},
      {".5", 0.5L},
      {"5.", 5},
      // Integers of up to 19 digits are exact; longer ones are rounded once.
      {"9999999999999999999", 9999999999999999999.0L},
      {"-1234567890123456789", -1234567890123456789.0L},
      {"18446744073709551617", 18446744073709551616.0L},
      // Exponents.
      {"1e3", 1000},
      {"1E-3", 1e-3L},
      {"-1.5e+2", -150},
      {"2e0007", 2e7L},
      // Many digits are rounded once, correctly.
      {"1" + thousandZeros, 1e1000L},
      {"0." + thousandZeros + "1e1001", 1},
      {"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
      // Near the ends of the range: the largest values pass, tiny ones round toward zero.
      {"1e4932", 1e4932L},
      {"1e-4940", 1e-4940L},
      {"1e-5000", 0},
      {"-1e-5000", -0.0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const std::optional<long double> value = ParseReal(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.expected);
    EXPECT_EQ(std::signbit(*value), std::signbit(c.expected));
  }
}

TEST(ParseRealTest, RejectsEverythingElse) {
  const char* cases[] = {
      // Empty or incomplete.
      "", "+", "-", ".", "-.", "e5", "1e", "1e+", "1e-",
      // Words the C library would take.
      "inf", "-inf", "INF", "infinity", "nan", "NaN", "nan(1)",
      // Hexadecimal.
      "0x10", "0x1p3", "0X1.8P1",
      // Other notations and junk.
      "2,5", "1.2.3", "1e1.5", "1e5x", "12abc", "++1", "+-1", "1-", " 1", "1 ", "1\t", "1d3",
      "\xd9\xa1",
      // Beyond the range of long double.
      "1.2e4932", "-1e5000", "1e99999999999999999999",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseReal(text).has_value());
  }
}

TEST(ParseRealTest, HexadecimalOnlyWhereAsked) {
  struct Case {
    std::string text;
    long double expected;
  };
  const long double one = 1;
  const long double minSubnormal = std::ldexp(one, -16445);
  const Case cases[] = {
      // The forms: point, exponent and sign optional, either case.
      {"0x10", 16},
      {"0x.8", 0.5L},
      {"0X1P3", 8},
      {"0x1.8p+3", 12},
      {"0xA.8p1", 21},
      {"-0x1p0", -1},
      {"+0x1p-3", 0.125L},
      {"-0x0p0", -0.0L},
      {"0x0p99999999999999999999", 0},
      {"0x1" + std::string(5000, '0') + "p-20000", 1},
      // Decimal numbers still read.
      {"1e3", 1000},
      {"-2.5", -2.5L},
      // More digits than the significand: rounded once, to nearest, ties to even.
      {"0x1.0000000000000001p0", 1},                                // half an ulp: to even
      {"0x1.00000000000000010000000000001p0", one + std::ldexp(one, -63)},  // just above half
      {"0x1.0000000000000003p0", one + std::ldexp(one, -62)},        // half: to even, upward
      {"0x1.00000000000000008p0", 1},                                 // below half
      {"0xffffffffffffffff.8p0", std::ldexp(one, 64)},
      // Subnormals, and the boundary to the normal range.
      {"0x1p-16445", minSubnormal},
      {"-0x1p-16445", -minSubnormal},
      {"0x1p-16446", 0},
      {"-0x1p-16446", -0.0L},
      {"0x1.8p-16446", minSubnormal},
      {"0x1.0000001p-16446", minSubnormal},
      {"0x1p-16385", std::ldexp(one, -16385)},
      {"0x1.fffffffffffffffep-16383", LDBL_MIN},
      {"0x1p-99999999999999999999", 0},
      // The largest value, and what still rounds to it.
      {"0x1.fffffffffffffffep16383", LDBL_MAX},
      {"0x1.fffffffffffffffe8p16383", LDBL_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const std::optional<long double> value = ParseReal(c.text, NumberForms::kDecimalOrHexadecimal);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.expected);
    EXPECT_EQ(std::signbit(*value), std::signbit(c.expected));
    if (c.text.find_first_of("xX") != std::string::npos) {
      EXPECT_FALSE(ParseReal(c.text, NumberForms::kDecimal).has_value());
    }
  }
  const char* rejected[] = {
      // Incomplete or malformed.
      "0x", "0X", "0x.", "0x.p1", "0xp3", "0x1p", "0x1p+", "0x1.8p1.5", "0x1g", "0x1 ", "00x1",
      "0x-1", "--0x1", "0x1p3x", "0x1.8.1",
      // Words and values beyond the range.
      "infinity", "nan", "0x1p16384", "0x1.ffffffffffffffffp16383", "0x1p99999999999999999999",
  };
  for (const char* text : rejected) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseReal(text, NumberForms::kDecimalOrHexadecimal).has_value());
  }
}

TEST(NumberLengthTest, TakesTheNumberBeforeWhatFollows) {
  struct Case {
    const char* text;
    NumberForms forms;
    std::size_t length;
  };
  constexpr NumberForms kDecimal = NumberForms::kDecimal;
  constexpr NumberForms kHex = NumberForms::kDecimalOrHexadecimal;
  const Case cases[] = {
      // Decimal numbers before other text; no sign, no incomplete exponent.
      {"2x", kDecimal, 1},
      {"1e-3x", kDecimal, 4},
      {"5.e2*x", kDecimal, 4},
      {".5x", kDecimal, 2},
      {"1e", kDecimal, 1},
      {"1e+x", kDecimal, 1},
      {"12abc", kDecimal, 2},
      {"-1", kDecimal, 0},
      {".", kDecimal, 0},
      {"x", kDecimal, 0},
      {"", kDecimal, 0},
      // Hexadecimal only when asked for, and only with a digit after "0x".
      {"0x1p3", kDecimal, 1},
      {"0x1p3x", kHex, 5},
      {"0X1P-3", kHex, 6},
      {"0x.8", kHex, 4},
      {"0x1e-3", kHex, 4},
      {"0x1p", kHex, 3},
      {"0x", kHex, 1},
      {"0x^2", kHex, 1},
      {"0x.p", kHex, 1},
      {"0xg", kHex, 1},
      {"10x1", kHex, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberLength(c.text, c.forms), c.length);
  }
}

}  // namespace
}  // namespace tornal
