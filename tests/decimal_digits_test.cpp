#include "number_text/decimal_digits.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "number_text/short_decimal.h"

namespace tornal {
namespace {

// printf's digits and exponent, in the rounding mode given: the reference, correctly rounded.
std::string Printed(long double magnitude, int count, int mode) {
  char text[64];
  const int previous = std::fegetround();
  std::fesetround(mode);
  std::snprintf(text, sizeof text, "%.*Le", count - 1, magnitude);
  std::fesetround(previous);
  return text;
}

std::string Rounded(long double magnitude, int count, DigitRounding rounding) {
  char digits[21];
  const std::optional<RoundedDigits> rounded =
      RoundDecimalDigits(magnitude, count, rounding, digits);
  if (!rounded) return "outside";
  const int exponent = rounded->exponent;
  std::string text(1, digits[0]);
  if (count > 1) text += "." + std::string(digits + 1, static_cast<std::size_t>(count - 1));
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + power;
}

TEST(RoundDecimalDigitsTest, AgreesWithTheCorrectlyRoundedPrintf) {
  std::mt19937_64 random(20261224);
  constexpr int kValues = 6000;
  int done = 0;
  for (int k = 0; k < kValues; ++k) {
    // Significands of every kind, powers across the range done here and a little beyond it;
    // a quarter of them short decimals, where ties and exact digits come.
    const long double fraction = static_cast<long double>(random() | 1ULL << 63) / 0x1p64L;
    long double magnitude = std::ldexp(fraction, static_cast<int>(random() % 300) - 230);
    if (k % 4 == 0) {
      magnitude = std::ldexp(static_cast<long double>(random() % 100000 + 1),
                             -static_cast<int>(random() % 70));
    }
    for (const int count : {21, 20, 2, 1}) {
      const std::string upward = Rounded(magnitude, count, DigitRounding::kUp);
      if (upward == "outside") continue;
      ++done;
      SCOPED_TRACE(Printed(magnitude, 30, FE_TONEAREST));
      EXPECT_EQ(upward, Printed(magnitude, count, FE_UPWARD));
      EXPECT_EQ(Rounded(magnitude, count, DigitRounding::kNearestEven),
                Printed(magnitude, count, FE_TONEAREST));
      // Exact exactly where no digit beyond these is nonzero, in either rounding.
      char digits[21];
      for (const DigitRounding rounding : {DigitRounding::kUp, DigitRounding::kNearestEven}) {
        EXPECT_EQ(RoundDecimalDigits(magnitude, count, rounding, digits)->exact,
                  HasShortDecimal(magnitude, count));
      }
    }
  }
  EXPECT_GT(done, kValues);
}

// Values exactly halfway between two results, and their neighbours, which differ from the tie
// only far below the bits of the digits and the half: that difference alone decides them.
TEST(RoundDecimalDigitsTest, HalfwayCasesAndTheirNeighbours) {
  const long double one = 1;
  struct Case {
    long double halfway;
    int count;
  };
  const Case cases[] = {
      {0.25L, 1},
      {2.5L, 1},
      {0.125L, 2},
      {std::ldexp(one, -30), 20},  // 9.31322574615478515625e-10
      {std::ldexp(one, -31), 21},  // 4.656612873077392578125e-10
  };
  for (const Case& c : cases) {
    for (const long double magnitude :
         {std::nextafter(c.halfway, 0.0L), c.halfway, std::nextafter(c.halfway, 1e9L)}) {
      SCOPED_TRACE(Printed(magnitude, 30, FE_TONEAREST));
      EXPECT_EQ(Rounded(magnitude, c.count, DigitRounding::kNearestEven),
                Printed(magnitude, c.count, FE_TONEAREST));
      EXPECT_EQ(Rounded(magnitude, c.count, DigitRounding::kUp),
                Printed(magnitude, c.count, FE_UPWARD));
    }
  }
}

// Where the estimate of the leading power is one short (just above a power of ten), where
// the binary exponent changes (around a power of two), and where the digits round up into the
// next power: every count, since each takes its own cut of the digit blocks.
TEST(RoundDecimalDigitsTest, AroundPowersOfTenAndOfTwo) {
  std::vector<long double> centres;
  for (int e = -45; e <= 22; ++e) centres.push_back(std::pow(10.0L, e));
  for (int n = -150; n <= 72; ++n) centres.push_back(std::ldexp(1.0L, n));
  // Two-digit decimals just below a power of ten, rounding up into it.
  for (int e = -30; e <= 2; ++e) centres.push_back(9.95L * std::pow(10.0L, e));
  int done = 0;
  for (const long double centre : centres) {
    long double magnitude = centre;
    for (int step = 0; step < 3; ++step) magnitude = std::nextafter(magnitude, 0.0L);
    for (int step = 0; step < 7; ++step, magnitude = std::nextafter(magnitude, 1e30L)) {
      for (int count = 1; count <= 21; ++count) {
        if (Rounded(magnitude, count, DigitRounding::kUp) == "outside") continue;
        ++done;
        SCOPED_TRACE(Printed(magnitude, 30, FE_TONEAREST) + " to " + std::to_string(count));
        EXPECT_EQ(Rounded(magnitude, count, DigitRounding::kUp),
                  Printed(magnitude, count, FE_UPWARD));
        EXPECT_EQ(Rounded(magnitude, count, DigitRounding::kNearestEven),
                  Printed(magnitude, count, FE_TONEAREST));
        char digits[21];
        EXPECT_EQ(RoundDecimalDigits(magnitude, count, DigitRounding::kNearestEven, digits)->exact,
                  HasShortDecimal(magnitude, count));
      }
    }
  }
  EXPECT_GT(done, 40000);
}

TEST(RoundDecimalDigitsTest, LeavesTheRestToTheCLibrary) {
  const long double one = 1;
  struct Case {
    long double magnitude;
    int count;
    bool done;
  };
  const Case cases[] = {
      // The ends of the range done here, and beyond them.
      {999999999999999999936.0L, 21, true},
      {1e21L, 21, false},
      {1e-44L, 21, true},
      {1e-50L, 21, false},
      {99, 2, true},
      {100, 2, false},
      {1e-63L, 2, true},
      {1e-70L, 2, false},
      // Subnormals and the far ends.
      {std::ldexp(one, -16445), 2, false},
      {1e300L, 21, false},
      {1e-300L, 21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Printed(c.magnitude, c.count, FE_TONEAREST));
    const std::string rounded = Rounded(c.magnitude, c.count, DigitRounding::kNearestEven);
    EXPECT_EQ(rounded, c.done ? Printed(c.magnitude, c.count, FE_TONEAREST) : "outside");
  }
}

}  // namespace
}  // namespace tornal
