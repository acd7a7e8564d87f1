// The compensated value is right where the plain one is all noise: near a root of a
// polynomial whose terms cancel.
#include "certify/accurate_value.h"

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
  const BoundedValue v = AccurateValue(P, {x, 0});
  EXPECT_NEAR(v.value.re / 0x1p-98L, 1, 1e-3L);
  EXPECT_EQ(v.value.im, 0);
  EXPECT_LT(v.error, 0x1p-105L);
  EXPECT_GE(v.error, std::fabs(v.value.re - 0x1p-98L));
  // At a complex point: x² + 1 at 2^-40 + i is 2^-80 + 2^-39·i exactly.
  const Polynomial Q = PolynomialOf({1, 0, 1});
  const BoundedValue w = AccurateValue(Q, {0x1p-40L, 1});
  EXPECT_NEAR(w.value.re, 0x1p-80L, 0x1p-140L);
  EXPECT_NEAR(w.value.im, 0x1p-39L, 0x1p-100L);
  EXPECT_LT(w.error, 0x1p-100L);
}

}  // namespace
}  // namespace tornal
