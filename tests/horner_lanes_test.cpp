// The packed evaluation gives every point the bits it has alone, whatever its lane and its
// neighbours; the modulus keeps to hypot at the ends of the range.
#include "common/horner_lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace tornal {
namespace {

// Compares bytes instead of using ==, so 0 and -0 count as different and identical NaNs as equal.
// A type with a 64-bit significand is the x87 long double, whose value fills 10 bytes; the rest of
// its storage is padding with unspecified contents and must stay out of the comparison.
template <typename T>
bool SameValue(const HornerValue<T>& a, const HornerValue<T>& b) {
  const T x[] = {a.pr, a.pi, a.dr, a.di, a.scale};
  const T y[] = {b.pr, b.pi, b.dr, b.di, b.scale};
  for (int k = 0; k < 5; ++k) {
    if (std::memcmp(&x[k], &y[k], std::numeric_limits<T>::digits == 64 ? 10 : sizeof(T)) != 0) {
      return false;
    }
  }
  return true;
}

template <typename T>
void ExpectLanesAsAlone() {
  // 0.3x⁹ − 1.7x⁷ + x⁴ + 2.1x − 0.9, lowest power first.
  const T coef[] = {T(-0.9), T(2.1), 0, 0, 1, 0, 0, T(-1.7), 0, T(0.3)};
  const int n = 9;
  const T re[] = {T(0.4), T(-1.3), T(0.01), T(2.5), T(-0.7)};
  const T im[] = {T(0.9), T(0.2), T(-1.1), 0, T(-0.6)};
  constexpr int kPoints = 5;
  T abs[kPoints];
  HornerValue<T> alone[kPoints];
  // The reference is the same function called with a count of 1. The moduli go in as an input, so
  // each must be stored before its call.
  for (int p = 0; p < kPoints; ++p) {
    abs[p] = Modulus(re[p], im[p]);
    HornerLanes(coef, n, re + p, im + p, abs + p, 1, alone + p);
  }
  // Each run of neighbouring points that fits the lanes is tried, so a point meets different lanes
  // and neighbours: point 3 is in lane 0 when first is 3 and in lane 1 when first is 2 and count
  // at least 2.
  for (int first = 0; first < kPoints; ++first) {
    for (int count = 1; count <= kHornerLanes<T> && first + count <= kPoints; ++count) {
      HornerValue<T> out[kHornerLanes<T>];
      HornerLanes(coef, n, re + first, im + first, abs + first, count, out);
      for (int l = 0; l < count; ++l) {
        EXPECT_TRUE(SameValue(out[l], alone[first + l]))
            << "point " << first + l << " in lane " << l << " of " << count;
      }
    }
  }
}

TEST(HornerLanesTest, EveryLaneHasTheBitsOfItsPointAlone) {
  ExpectLanesAsAlone<double>();
  ExpectLanesAsAlone<long double>();
}

TEST(HornerLanesTest, ExactValuesInEveryLane) {
  // x³ − 2x + 5 at 2 + i: P = 3 + 9i and P' = 7 + 12i exactly, beside points that are not.
  const double coef[] = {5, -2, 0, 1};
  // The exact point moves through the lanes. Horner's steps at 2 + i give 1, 2 + i, 1 + 4i, then
  // -2 + 9i + 5 = 3 + 9i, all small integers, hence the exact comparisons.
  for (int lane = 0; lane < kHornerLanes<double>; ++lane) {
    double re[kHornerLanes<double>], im[kHornerLanes<double>], abs[kHornerLanes<double>];
    for (int l = 0; l < kHornerLanes<double>; ++l) {
      re[l] = l == lane ? 2 : 0.1 * l - 3;
      im[l] = l == lane ? 1 : 0.7;
      abs[l] = Modulus(re[l], im[l]);
    }
    HornerValue<double> out[kHornerLanes<double>];
    HornerLanes(coef, 3, re, im, abs, kHornerLanes<double>, out);
    const HornerValue<double>& v = out[lane];
    EXPECT_EQ(v.pr, 3) << lane;
    EXPECT_EQ(v.pi, 9) << lane;
    EXPECT_EQ(v.dr, 7) << lane;
    EXPECT_EQ(v.di, 12) << lane;
    // The scale is the sum of |coefficient|·|x|^k with |x| = √5, about 20.65; √5 is irrational, so
    // this one needs a tolerance.
    EXPECT_NEAR(v.scale, 5 * std::sqrt(5.0) + 2 * std::sqrt(5.0) + 5, 1e-13) << lane;
  }
}

TEST(HornerLanesTest, ModulusKeepsToHypot) {
  struct Case {
    double x, y;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Squaring 3e300 would overflow and squaring 3e-300 would underflow to 0, so a bare square root
  // of x² + y² fails here.
  const Case cases[] = {
      {3, 4},      {-3e-300, 4e-300}, {3e300, -4e300}, {1e-320, 0}, {0, 0},
      {1e-200, 1}, {0.1, 0.7},        {inf, 1},        {1, -inf},
  };
  for (const Case& c : cases) {
    const double want = std::hypot(c.x, c.y);
    const double got = Modulus(c.x, c.y);
    // An infinite result is compared directly, as a relative tolerance means nothing there. For
    // (0, 0) the tolerance below is 0, which demands an exact 0.
    if (std::isinf(want)) {
      EXPECT_EQ(got, want) << c.x << " " << c.y;
    } else {
      EXPECT_NEAR(got, want, 2 * std::numeric_limits<double>::epsilon() * want)
          << c.x << " " << c.y;
    }
  }
  EXPECT_TRUE(std::isnan(Modulus(std::nan(""), 1.0)));
}

}  // namespace
}  // namespace tornal
