// The convergents of a value come smallest denominator first, and the nearest fraction is the
// first whose rounding is the value itself.
#include "wide_integer/continued_fraction.h"

#include <gtest/gtest.h>

namespace tornal {
namespace {

TEST(ContinuedFractionTest, Convergents) {
  // 0.4375 = 7/16 = [0; 2, 3, 2]: 0/1, 1/2, 3/7, 7/16, then no more.
  Convergents convergents(0.4375L);
  const int expected[][2] = {{0, 1}, {1, 2}, {3, 7}, {7, 16}};
  for (const auto& e : expected) {
    Wide p, q;
    ASSERT_TRUE(convergents.Next(p, q));
    EXPECT_TRUE(p == e[0] && q == e[1]) << e[0] << "/" << e[1];
  }
  Wide p, q;
  EXPECT_FALSE(convergents.Next(p, q));
}

TEST(ContinuedFractionTest, NearestFraction) {
  struct Case {
    const char* name;
    long double x;
    bool found;
    long long p, q;
  };
  const Case cases[] = {
      {"a third", 1.0L / 3, true, 1, 3},
      {"negative", -0.75L, true, -3, 4},
      {"an integer", 12, true, 12, 1},
      // Out of the range the 128-bit walk takes.
      {"too large", 0x1p61L, false, 0, 0},
      {"too small", 0x1p-61L, false, 0, 0},
  };
  for (const Case& c : cases) {
    Wide p = 0, q = 0;
    ASSERT_EQ(NearestFraction(c.x, p, q), c.found) << c.name;
    if (c.found) {
      EXPECT_TRUE(p == c.p && q == c.q) << c.name;
    }
  }
}

}  // namespace
}  // namespace tornal
