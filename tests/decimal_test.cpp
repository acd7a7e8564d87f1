// The isolation's decimals: the layout of the text, exact rationals, the radius rounded up to
// two digits and the value to the nearest, and the exact order.
#include "isolate/decimal.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/decimal_of.h"

namespace tornal {
namespace {

// x from text that Arb reads ("1e-9000", "0.1" as the nearest at prec bits).
void ArfOf(arf_t out, const char* text, slong prec) {
  // The midpoint alone is kept and the ball's radius dropped, so out can differ slightly from the
  // text. A failed assertion leaves only this helper, and the calling test goes on.
  Arb ball;
  ASSERT_EQ(arb_set_str(ball.get(), text, prec), 0) << text;
  arf_set(out, arb_midref(ball.get()));
}

// The power of the leading digit picks the layout, not the exponent field: 12e-5 leads at 10^-4
// and stays fixed, 1e-5 does not; 10^20 is still written out, 10^21 is not. In -34e-9001 the point
// moves one digit left, which raises the exponent to -9000.
TEST(DecimalTextTest, FixedPointNearOneElseExponent) {
  struct Case {
    const char* mantissa;
    slong exponent;
    const char* expected;
  };
  const Case cases[] = {
      {"0", 0, "0"},
      {"1", -1, "0.1"},
      {"-25", -1, "-2.5"},
      {"3", 5, "300000"},
      {"12", -5, "0.00012"},
      {"1", 20, "100000000000000000000"},
      // Beyond the fixed range, and beyond any binary format's exponent.
      {"1", -5, "1e-5"},
      {"1", 21, "1e21"},
      {"1", 5000, "1e5000"},
      {"-34", -9001, "-3.4e-9000"},
      {"123456789", -9, "0.123456789"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecimalText(DecimalOf(c.mantissa, c.exponent)), c.expected) << c.expected;
  }
}

// The larger power of 2 or 5 in the denominator sets the number of decimals: 80 = 2^4 · 5 needs
// four, so 1/80 is 125e-4.
TEST(ExactDecimalTest, ExactWhereTheDenominatorIsTwosAndFives) {
  struct Case {
    const char* rational;
    const char* expected;  // nullptr: no finite decimal
  };
  const Case cases[] = {
      {"1/10", "0.1"}, {"-3/8", "-0.375"}, {"7", "7"},       {"1/1024", "0.0009765625"},
      {"5/2", "2.5"},  {"1/3", nullptr},   {"2/6", nullptr}, {"1/80", "0.0125"},
  };
  for (const Case& c : cases) {
    Fmpq x;
    ASSERT_EQ(fmpq_set_str(x.get(), c.rational, 10), 0);
    // fmpq_set_str keeps the fraction as written, while FLINT's rationals are expected in lowest
    // terms; 2/6 becomes 1/3 here.
    fmpq_canonicalise(x.get());
    Decimal out;
    ASSERT_EQ(ExactDecimal(x.get(), out), c.expected != nullptr) << c.rational;
    if (c.expected != nullptr) {
      EXPECT_EQ(DecimalText(out), c.expected) << c.rational;
    }
  }
}

// Rounding up may carry into a new digit: 99.5 goes from 99 to 100, whose mantissa must still fit
// two digits.
TEST(DecimalAboveTest, AtMostTwoDigitsNeverBelow) {
  struct Case {
    const char* bound;
    const char* expected;
  };
  const Case cases[] = {
      {"0", "0"},
      {"0.5", "0.5"},
      {"120", "120"},
      {"125", "130"},
      {"9.96", "10"},
      {"99.5", "100"},
      // Read by Arb as the nearest binary value, a hair off the decimal.
      {"2.2e-19", nullptr},
      {"1e-9000", nullptr},
      {"3.3e4000", nullptr},
  };
  const slong prec = 128;
  for (const Case& c : cases) {
    Arf bound;
    ArfOf(bound.get(), c.bound, prec);
    const Decimal above = DecimalAbove(bound.get());
    // Where the binary value may lie just above its decimal, the two-digit result could be one
    // unit higher, so the text is not compared; the digit count and the bound still are.
    if (c.expected != nullptr) {
      EXPECT_EQ(DecimalText(above), c.expected) << c.bound;
    }
    EXPECT_LE(fmpz_sizeinbase(above.mantissa.get(), 10), 2u) << c.bound;
    Arb written;
    DecimalToArb(written.get(), above, prec);
    Arb proven;
    arb_set_arf(proven.get(), bound.get());
    // arb_ge is true only if every point of the first ball is at or above every point of the
    // second, so a conversion error cannot hide a decimal that is too small.
    EXPECT_TRUE(arb_ge(written.get(), proven.get())) << c.bound;
  }
}

TEST(NearestDecimalTest, WithinOneUnitOfTheLastDigitAsked) {
  const slong prec = 256;
  for (const char* text :
       {"3.14159265358979323846", "-2.5e-9000", "7e4500", "0.000123", "9.9999999999999999999999"}) {
    // One digit makes 9.99… carry to 10, while 25 digits exceed what a long double holds.
    for (const slong significant : {1, 5, 25}) {
      Arf x;
      ArfOf(x.get(), text, prec);
      const Decimal near = NearestDecimal(x.get(), significant);
      // |near − x| <= 10^(1 − significant)·|x|.
      Arb gap;
      Arb unit;
      DecimalToArb(gap.get(), near, prec);
      arb_sub_arf(gap.get(), gap.get(), x.get(), prec);
      arb_abs(gap.get(), gap.get());
      // The leading digit is at least 1, so a unit in the last of n digits is at most 10^(1 −
      // n)·|x|; for n = 5 that is |x| / 10000. The relative form also works at 10^-9000.
      DecimalToArb(unit.get(), DecimalOf("1", 1 - significant), prec);
      arb_mul_arf(unit.get(), unit.get(), x.get(), prec);
      arb_abs(unit.get(), unit.get());
      EXPECT_TRUE(arb_le(gap.get(), unit.get())) << text << " to " << significant;
    }
  }
}

// The last pair differs by 10^-21, less than a long double resolves near 1, so a comparison by way
// of floating point would call it equal.
TEST(CompareDecimalsTest, ExactAcrossExponents) {
  struct Case {
    Decimal a;
    Decimal b;
    int expected;
  };
  const Case cases[] = {
      {DecimalOf("1", -1), DecimalOf("10", -2), 0},
      {DecimalOf("-3", 0), DecimalOf("2", 0), -1},
      {DecimalOf("0", 0), DecimalOf("-1", -9000), 1},
      {DecimalOf("1", 5000), DecimalOf("9", 4999), 1},
      // The leading powers one apart: only the digits decide.
      {DecimalOf("99", 0), DecimalOf("1", 2), -1},
      {DecimalOf("-1000000000000000000001", -21), DecimalOf("-1", 0), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareDecimals(c.a, c.b), c.expected) << DecimalText(c.a) << " " << DecimalText(c.b);
    // Swapping the arguments must flip the sign, which also tests the cases with the longer
    // exponent on the other side.
    EXPECT_EQ(CompareDecimals(c.b, c.a), -c.expected)
        << DecimalText(c.a) << " " << DecimalText(c.b);
    // A default Decimal serves as zero, so the sign of the exact difference must agree with the
    // order: 1e5000 − 9e4999 is 1e4999, positive.
    EXPECT_EQ(CompareDecimals(Difference(c.a, c.b), Decimal()), c.expected)
        << DecimalText(c.a) << " " << DecimalText(c.b);
  }
}

}  // namespace
}  // namespace tornal
