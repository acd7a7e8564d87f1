// The fallback's starts sit on the circles of the Newton polygon, zero roots at 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "certify/certify.h"
#include "certify/complex_value.h"
#include "certify/small_integer_logs.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

TEST(FallbackStartsTest, CirclesFollowTheMagnitudes) {
  // x²·(x − 1e-10)(x − 1)(x − 1e10): two zeros and one start on each of three circles.
  const long double a = 1e-10L, b = 1, c = 1e10L;
  const Polynomial P = PolynomialOf({1, -(a + b + c), a * b + a * c + b * c, -a * b * c, 0, 0});
  const Starts starts = FallbackStarts(P);
  const Complex* z = starts.z;
  EXPECT_EQ(z[0].re, 0);
  EXPECT_EQ(z[1].re, 0);
  long double moduli[3];
  for (int i = 0; i < 3; ++i) moduli[i] = std::hypot(z[2 + i].re, z[2 + i].im);
  std::sort(moduli, moduli + 3);
  EXPECT_NEAR(std::log10(moduli[0]), -10, 0.01L);
  EXPECT_NEAR(std::log10(moduli[1]), 0, 0.01L);
  EXPECT_NEAR(std::log10(moduli[2]), 10, 0.01L);
}

TEST(FallbackStartsTest, CirclesBeyondTheRangeOfDouble) {
  // x³ − 1e-3000·x: the circle of radius 1e-1500 comes from long double logarithms, as does
  // 1e3000·x² − 1's of radius 1e-1500 from a coefficient no double holds.
  struct Case {
    Polynomial P;
    int zeros;
  };
  const Case cases[] = {
      {PolynomialOf({1, 0, -1e-3000L, 0}), 1},
      {PolynomialOf({1e3000L, 0, -1}), 0},
  };
  for (const Case& c : cases) {
    const Starts starts = FallbackStarts(c.P);
    const Complex* z = starts.z;
    for (int i = c.zeros; i < c.P.degree; ++i) {
      EXPECT_NEAR(std::log10(std::hypot(z[i].re, z[i].im)), -1500, 0.01L) << c.P.degree << i;
    }
  }
}

TEST(FallbackStartsTest, StartsAreDistinctAndOffTheAxis) {
  const Polynomial P = PolynomialOf({1, 0, 0, 0, 0, 0, -1});
  const Starts starts = FallbackStarts(P);
  const Complex* z = starts.z;
  for (int i = 0; i < 6; ++i) {
    EXPECT_NE(z[i].im, 0) << i;
    EXPECT_EQ(starts.re[i], static_cast<double>(z[i].re)) << i;
    EXPECT_EQ(starts.im[i], static_cast<double>(z[i].im)) << i;
    for (int j = 0; j < i; ++j) EXPECT_FALSE(z[i] == z[j]) << i << " " << j;
  }
}

TEST(FallbackStartsTest, ReadLogarithmsAreThoseOfLog2) {
  // The starts read these instead of computing them: a platform whose log2 differs must fail
  // here rather than start elsewhere.
  for (int i = 1; i <= kLargestTabulatedInteger; ++i) {
    EXPECT_EQ(kLog2OfSmallInteger[i - 1], std::log2(static_cast<double>(i))) << i;
  }
  for (int k = -999; k < 1000; ++k) EXPECT_EQ(std::log2(std::ldexp(1.0, k)), k) << k;
}

}  // namespace
}  // namespace tornal
