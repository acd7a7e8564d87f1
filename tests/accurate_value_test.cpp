// The compensated value is right where the plain one is all noise: near a root of a
// polynomial whose terms cancel.
#include "answer/accurate_value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

TEST(AccurateValueTest, RightWhereThePlainValueIsNoise) {
  // (x − 1)^7 expanded: at 1 + 2^-14 the value is 2^-98, the terms of size 1 leave the plain
  // value an error of some 2^-57, the compensated one some 2^-113.
  const Polynomial P = PolynomialOf({1, -7, 21, -35, 35, -21, 7, -1});
  const long double x = 1 + 0x1p-14L;
  const Complex v = AccurateValue(P, {x, 0});
  EXPECT_NEAR(v.re / 0x1p-98L, 1, 1e-3L);
  EXPECT_EQ(v.im, 0);
  // At a complex point: x² + 1 at 2^-40 + i is 2^-80 + 2^-39·i exactly.
  const Polynomial Q = PolynomialOf({1, 0, 1});
  const Complex w = AccurateValue(Q, {0x1p-40L, 1});
  EXPECT_NEAR(w.re, 0x1p-80L, 0x1p-140L);
  EXPECT_NEAR(w.im, 0x1p-39L, 0x1p-100L);
}

}  // namespace
}  // namespace tornal
