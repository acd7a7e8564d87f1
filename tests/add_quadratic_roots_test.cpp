/*
 * Checks the two roots of x² + p·x + q that AddQuadraticRoots appends: their order, the tolerance
 * around a zero discriminant, the signs of zeros and the digits lost to cancellation. The
 * WorkingSolve writes through to the RootTable it is built on, so the tests read the results from
 * RT. Slots count from 1: a new pair goes to count + 1 and count + 2.
 */
#include "engine/add_quadratic_roots.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tornal {
namespace {

struct Case {
  const char* name;
  long double p, q;
  long double re1, im1, re2, im2;
};

TEST(AddQuadraticRootsTest, AppendsBothRootsInOrder) {
  const Case cases[] = {
      // Real pairs: the root of the "+" sign first.
      {"distinct real", -3, 2, 2, 0, 1, 0},
      {"p positive", 3, 2, -1, 0, -2, 0},
      {"p zero", 0, -4, 2, 0, -2, 0},
      // A zero discriminant, also one pulled to zero by the tolerance.
      {"double root", 2, 1, -1, 0, -1, 0},
      {"disc just inside tolerance", 0, -2.5e-11L, 0, 0, 0, 0},
      // Complex pairs: positive imaginary part first.
      {"complex", 0, 1, 0, 1, 0, -1},
      {"complex shifted", -2, 2, 1, 1, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    // Four roots count as found already, so the new pair must land in slots 5 and 6.
    RT.count = 4;
    WorkingSolve work{Polynomial{}, RT};
    AddQuadraticRoots(work, c.p, c.q, Method::kSecondDegree);
    ASSERT_EQ(RT.count, 6);
    EXPECT_EQ(RT.roots[5].re, c.re1);
    EXPECT_EQ(RT.roots[5].im, c.im1);
    EXPECT_EQ(RT.roots[6].re, c.re2);
    EXPECT_EQ(RT.roots[6].im, c.im2);
  }
}

TEST(AddQuadraticRootsTest, ToleranceBoundaryCountsAsZero) {
  // p·p − 4q lands exactly on ±1e-10 when q is chosen so.
  for (long double sign : {1.0L, -1.0L}) {
    const long double disc = sign * 1e-10L;
    const long double q = (0 - disc) / 4;
    RootTable RT{};
    WorkingSolve work{Polynomial{}, RT};
    // With p = 0 the discriminant is −4q. Unless that gives back ±1e-10 exactly, the case misses
    // the boundary it is meant to hit.
    ASSERT_EQ(0 * 0 - q * 4, disc);
    AddQuadraticRoots(work, 0, q, Method::kSecondDegree);
    EXPECT_EQ(RT.roots[1].im, 0);
    EXPECT_EQ(RT.roots[2].im, 0);
    EXPECT_EQ(RT.roots[1].re, RT.roots[2].re);
  }
}

TEST(AddQuadraticRootsTest, ComplexPairWithZeroPHasNegativeZeroRealParts) {
  RootTable RT{};
  WorkingSolve work{Polynomial{}, RT};
  AddQuadraticRoots(work, 0, 1, Method::kSecondDegree);
  // EXPECT_EQ takes −0 and 0 as equal, so the sign needs signbit.
  EXPECT_TRUE(std::signbit(RT.roots[1].re));
  EXPECT_TRUE(std::signbit(RT.roots[2].re));
}

TEST(AddQuadraticRootsTest, SmallRootSurvivesCancellation) {
  // The textbook formula gives 0 for the small root of x² + 2e10·x + 1.
  RootTable RT{};
  WorkingSolve work{Polynomial{}, RT};
  AddQuadraticRoots(work, 2e10L, 1, Method::kSecondDegree);
  EXPECT_NEAR(static_cast<double>(RT.roots[1].re / -5e-11L), 1.0, 1e-15);
  EXPECT_EQ(RT.roots[2].re, -2e10L);

  // Back to count 0, the next pair overwrites slots 1 and 2. With p negative the large root has
  // the "+" sign and comes first.
  RT.count = 0;
  AddQuadraticRoots(work, -2e10L, 1, Method::kSecondDegree);
  EXPECT_EQ(RT.roots[1].re, 2e10L);
  EXPECT_NEAR(static_cast<double>(RT.roots[2].re / 5e-11L), 1.0, 1e-15);
}

TEST(AddQuadraticRootsTest, ZeroConstantGivesPositiveZero) {
  for (long double p : {3.0L, -3.0L}) {
    RootTable RT{};
    WorkingSolve work{Polynomial{}, RT};
    AddQuadraticRoots(work, p, 0, Method::kSecondDegree);
    // The "+" root is first: p = 3 gives 0 and −3, p = −3 gives 3 and 0.
    const Root& zero = p > 0 ? RT.roots[1] : RT.roots[2];
    EXPECT_EQ(zero.re, 0);
    EXPECT_FALSE(std::signbit(zero.re)) << "p = " << static_cast<double>(p);
  }
}

}  // namespace
}  // namespace tornal
