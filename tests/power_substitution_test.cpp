#include "engine/power_substitution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "common/math_constants.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kThreeHalfPi = 4.712388980384689857693965074919254326L;
constexpr long double kEps = 1e-16L;

// Slots above the degree hold 7, which means nothing.
Polynomial Make(std::initializer_list<long double> decreasing) {
  Polynomial P = PolynomialOf(decreasing);
  for (int i = P.degree + 1; i < kCoefficientSlots; ++i) P.coef[i] = 7;
  return P;
}

struct StepCase {
  const char* name;
  Polynomial P;
  int k;  // the step found, 0 for none
};

TEST(FindPowerStepTest, ProposesStepFromRunsAndChecksEveryCoefficient) {
  const StepCase cases[] = {
      // One run, or several whose lengths + 1 share a divisor.
      {"1 + x^4", Make({1, 0, 0, 0, 1}), 4},
      {"1 + 2x^3 + x^6", Make({1, 0, 0, 2, 0, 0, 1}), 3},
      {"1 + x^2 + x^6: gcd(4, 2)", Make({1, 0, 0, 0, 1, 0, 1}), 2},
      {"1 + x^4 + x^10: gcd(6, 4)", Make({1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}), 2},
      {"x^2 - 2", Make({1, 0, -2}), 2},
      {"below the tolerance counts as zero", Make({1, 5e-17L, 1}), 2},
      // The final check decides; the scan only proposes.
      {"1 + x + x^3 fails at x^1", Make({1, 0, 1, 1}), 0},
      {"x^3 + x^6: step 1", Make({1, 0, 0, 1, 0, 0, 0}), 0},
      {"zero constant before x^2", Make({1, 0, 0}), 0},
      {"1.5e-16 off the step", Make({1, 1.5e-16L, 1, 0, 1}), 0},
      // No run at all.
      {"1 + x + x^2 + x^3", Make({1, 1, 1, 1}), 0},
      {"degree 0", Make({5}), 0},
      {"degree 1, zero constant", Make({5, 0}), 0},
      // A coefficient exactly at the tolerance never yields a bad step. Counted in the scan,
      // passed by the check: the step holds.
      {"1 + eps x^3 + x^2 + x^4", Make({1, kEps, 1, 0, 1}), 2},
      // The check would pass k = 2 for degree 3 and k = 1: both would lose roots.
      {"1 + x^2 + eps x^3: 2 does not divide 3", Make({kEps, 1, 0, 1}), 0},
      {"eps (1 + x^2 + x^5): step 1", Make({kEps, 0, 0, kEps, 0, kEps}), 0},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindPowerStep(c.P).value_or(0), c.k);
  }
}

TEST(FindPowerStepTest, RunReachingLeadingCoefficientIsNoPowerForm) {
  // Read past the degree, 0 at x^5 and 1 at x^6 would make 1 + x^2 look like a polynomial
  // in x^2 of degree 4.
  Polynomial P = Make({0, 0, 1, 0, 1});
  P.coef[5] = 0;
  P.coef[6] = 1;
  Polynomial tiny = Make({1e-17L, 0, 1});
  for (const Polynomial& c : {P, tiny}) {
    EXPECT_FALSE(FindPowerStep(c)) << "degree " << int{c.degree};
  }
}

TEST(FindPowerStepTest, DegreeThirtySteps) {
  struct Case {
    const char* name;
    int powers[4];  // nonzero terms, -1 ends the list
    int k;
  };
  const Case cases[] = {
      {"1 + x^15 + x^30", {0, 15, 30, -1}, 15},
      {"1 + x^10 + x^20 + x^30", {0, 10, 20, 30}, 10},
      {"1 + x^6 + x^30", {0, 6, 30, -1}, 6},
      {"x^30 - 1", {0, 30, -1, -1}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polynomial P{};
    P.degree = 30;
    for (int power : c.powers) {
      if (power >= 0) P.coef[power] = 1;
    }
    EXPECT_EQ(FindPowerStep(P), c.k);
  }
}

TEST(PolarFormTest, AngleByRegion) {
  struct Case {
    const char* name;
    long double re, im;
    long double modulus, angle;
  };
  const Case cases[] = {
      // On the axes the angle is one of the constants, exactly.
      {"origin", 0, 0, 0, 0},
      {"negative zero", -0.0L, 0, 0, 0},
      {"positive real", 3, 0, 3, 0},
      {"negative real", -2, 0, 2, kPi},
      {"positive imaginary", 0, 2, 2, kPi / 2},
      {"negative imaginary", 0, -3, 3, kThreeHalfPi},
      {"negative imaginary, re -0", -0.0L, -3, 3, kThreeHalfPi},
      // Off the axes: one quadrant each.
      {"first quadrant", 1, 1, std::sqrt(2.0L), kPi / 4},
      {"second quadrant", -1, 1, std::sqrt(2.0L), 3 * kPi / 4},
      {"third quadrant", -1, -1, std::sqrt(2.0L), 5 * kPi / 4},
      {"fourth quadrant", 1, -1, std::sqrt(2.0L), 7 * kPi / 4},
      {"3 + 4i", 3, 4, 5, std::atan(4.0L / 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PolarForm polar = PolarFormOf(c.re, c.im);
    EXPECT_EQ(polar.modulus, c.modulus);
    if (c.re == 0 || c.im == 0) {
      EXPECT_EQ(polar.angle, c.angle);
    } else {
      EXPECT_LE(std::fabs(polar.angle - c.angle), 1e-18L);
    }
  }
}

TEST(PolarFormTest, FourthQuadrantSumCanRoundToTwoPi) {
  const PolarForm polar = PolarFormOf(1, -1e-30L);
  EXPECT_EQ(polar.modulus, 1);
  EXPECT_EQ(polar.angle, kTwoPi);
}

TEST(AddKthRootsTest, FourthRootsOfMinusOneInOrder) {
  RootTable RT{};
  RT.roots[2].method = Method::kInteger;
  RT.count = 2;
  WorkingSolve work{Polynomial{}, RT};
  AddKthRoots(work, -1, 0, 4);
  ASSERT_EQ(RT.count, 6);
  const long double angles[] = {3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4, 9 * kPi / 4};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const Root& root = RT.roots[3 + j];
    EXPECT_LE(std::fabs(root.re - std::cos(angles[j])), 1e-18L);
    EXPECT_LE(std::fabs(root.im - std::sin(angles[j])), 1e-18L);
    EXPECT_EQ(root.method, Method::kSubstitution);
  }
  EXPECT_EQ(RT.roots[2].method, Method::kInteger);  // slots before the new roots are not touched
}

TEST(AddKthRootsTest, RealRootsOfRealYHaveZeroImaginaryPart) {
  struct Case {
    const char* name;
    long double y;
    int k;
    int realSlot[2];   // slots (1..k) of the real roots, 0 for none
    long double realRe[2];
  };
  const Case cases[] = {
      // y > 0: the angles are 2jπ/k; y < 0: (2j + 1)π/k.
      {"x^2 = 4", 4, 2, {1, 2}, {-2, 2}},
      {"x^3 = 2", 2, 3, {3, 0}, {std::cbrt(2.0L), 0}},
      {"x^3 = -8", -8, 3, {1, 0}, {-2, 0}},
      {"x^4 = 16", 16, 4, {2, 4}, {-2, 2}},
      {"x^5 = -1", -1, 5, {2, 0}, {-1, 0}},
      {"x^4 = -1", -1, 4, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    WorkingSolve work{Polynomial{}, RT};
    AddKthRoots(work, c.y, 0, static_cast<std::uint8_t>(c.k));
    ASSERT_EQ(RT.count, c.k);
    for (int j = 1; j <= c.k; ++j) {
      SCOPED_TRACE(j);
      const bool real = j == c.realSlot[0] || j == c.realSlot[1];
      if (real) {
        EXPECT_EQ(RT.roots[j].im, 0);
        const long double expected = j == c.realSlot[0] ? c.realRe[0] : c.realRe[1];
        EXPECT_LE(std::fabs(RT.roots[j].re - expected), 1e-18L);
      } else {
        EXPECT_GT(std::fabs(RT.roots[j].im), 0.1L);
      }
    }
  }
}

TEST(AddKthRootsTest, NearlyRealYKeepsComputedImaginaryParts) {
  // θ rounds to π here, yet y is not real: the root at angle π keeps its tiny imaginary part.
  RootTable RT{};
  WorkingSolve work{Polynomial{}, RT};
  AddKthRoots(work, -1, 1e-30L, 3);
  ASSERT_EQ(RT.count, 3);
  EXPECT_NE(RT.roots[1].im, 0);
  EXPECT_LT(std::fabs(RT.roots[1].im), 1e-18L);
}

TEST(AddKthRootsTest, ZeroYGivesKZeroRoots) {
  RootTable RT{};
  RT.count = 1;
  WorkingSolve work{Polynomial{}, RT};
  AddKthRoots(work, 0, 0, 3);
  ASSERT_EQ(RT.count, 4);
  for (int j = 2; j <= 4; ++j) {
    EXPECT_EQ(RT.roots[j].re, 0);
    EXPECT_FALSE(std::signbit(RT.roots[j].re));
    EXPECT_EQ(RT.roots[j].im, 0);
    EXPECT_EQ(RT.roots[j].method, Method::kSubstitution);
  }
}

TEST(AddKthRootsTest, EveryRootSolvesTheEquationAndNoneRepeats) {
  struct Case {
    const char* name;
    long double re, im;
    int k;
  };
  const Case cases[] = {
      {"i, k = 2", 0, 1, 2},
      {"3 - 4i, k = 3", 3, -4, 3},
      {"-5 + 0.5i, k = 7", -5, 0.5L, 7},
      {"1e6, k = 15", 1e6L, 0, 15},
      {"-2 - 2i, k = 30", -2, -2, 30},
      {"1e-20 i, k = 2", 0, 1e-20L, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    WorkingSolve work{Polynomial{}, RT};
    AddKthRoots(work, c.re, c.im, static_cast<std::uint8_t>(c.k));
    ASSERT_EQ(RT.count, c.k);
    const std::complex<long double> y(c.re, c.im);
    for (int j = 1; j <= c.k; ++j) {
      const std::complex<long double> x(RT.roots[j].re, RT.roots[j].im);
      EXPECT_LT(std::abs(std::pow(x, c.k) - y), 1e-15L * (1 + std::abs(y))) << "root " << j;
      for (int other = 1; other < j; ++other) {
        const std::complex<long double> z(RT.roots[other].re, RT.roots[other].im);
        EXPECT_GT(std::abs(x - z), 1e-3L * std::abs(x)) << "roots " << other << ", " << j;
      }
    }
  }
}

}  // namespace
}  // namespace tornal
