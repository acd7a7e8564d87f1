#include "engine/bairstow_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>

#include "engine/tolerances.h"
#include "engine/try_quadratic_factor.h"
#include "tests/same_bits.h"
#include "tests/shared_fixtures.h"

namespace tornal {
namespace {

// Coefficients in increasing powers.
Polynomial Make(std::initializer_list<long double> coefs) {
  Polynomial P{};
  int i = 0;
  for (long double c : coefs) P.coef[i++] = c;
  P.degree = static_cast<std::uint8_t>(i - 1);
  return P;
}

TEST(NextBairstowStartTest, ScheduleAtLimitTen) {
  struct Start {
    long double r0, s0;
  };
  const Start expected[] = {{1, 1},   {-1, -1}, {1, -1},  {-1, 1}, {2, 2},
                            {-2, -2}, {2, -2},  {-2, 2},  {3, 3},  {-3, -3}};
  std::int16_t t = 50;
  std::uint8_t restartCount = 0;
  long double r0 = 0;
  long double s0 = 0;
  std::uint8_t complete = 1;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i + 1);
    t = 50;
    NextBairstowStart(t, restartCount, r0, s0, complete, 10);
    EXPECT_EQ(t, -1);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(restartCount, i + 1);
    EXPECT_EQ(r0, expected[i].r0);
    EXPECT_EQ(s0, expected[i].s0);
  }
  // The eleventh restart is past the limit: the last start (−3, −3) stays.
  t = 50;
  NextBairstowStart(t, restartCount, r0, s0, complete, 10);
  EXPECT_EQ(t, -1);
  EXPECT_EQ(complete, 0);
  EXPECT_EQ(r0, -3);
  EXPECT_EQ(s0, -3);
}

TEST(NextBairstowStartTest, EveryLimitEndsAfterThatManyRestarts) {
  struct Case {
    int limit;
    long double lastR0, lastS0;
  };
  const Case cases[] = {
      {0, 0, 0},      // no restart at all: the first start (0, 0) stays
      {80, -20, 20},  // effort 1
      {255, 64, -64},  // the byte counter must not wrap around
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    std::int16_t t = 0;
    std::uint8_t restartCount = 0;
    long double r0 = 0;
    long double s0 = 0;
    std::uint8_t complete = 1;
    int calls = 0;
    while (complete != 0 && calls < 300) {
      NextBairstowStart(t, restartCount, r0, s0, complete, static_cast<std::uint8_t>(c.limit));
      ++calls;
    }
    EXPECT_EQ(calls, c.limit + 1);
    EXPECT_EQ(r0, c.lastR0);
    EXPECT_EQ(s0, c.lastS0);
  }
}

TEST(BairstowSolveTest, RemovesOneQuadraticFactor) {
  struct Case {
    const char* name;
    Polynomial P;
  };
  const Case cases[] = {
      // Degree 3: the c sequence's c[n - 3] is its first term.
      {"z^3 + z + 1", Make({1, 1, 0, 1})},
      // The first start (z²) has a zero determinant: no correction from it.
      {"z^3 - 1", Make({-1, 0, 0, 1})},
      {"z^4 + 1", Make({1, 0, 0, 0, 1})},
      {"2z^5 - 3z^2 + 7", Make({7, 0, -3, 0, 0, 2})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polynomial P = c.P;
    RootTable RT = MarkedTable();
    std::uint8_t rootCount = 3;
    std::uint8_t complete = 1;
    BairstowSolve(P, RT, rootCount, complete, 10);
    ASSERT_EQ(complete, 1);
    ASSERT_EQ(rootCount, 5);
    EXPECT_EQ(P.degree, c.P.degree - 2);
    EXPECT_EQ(P.coef[P.degree], c.P.coef[c.P.degree]);  // the leading coefficient survives
    for (int slot = 4; slot <= 5; ++slot) {
      SCOPED_TRACE(slot);
      EXPECT_STREQ(RT.roots[slot].method, "Brstw");
      EXPECT_LT(ResidualAt(c.P, RT.roots[slot].re, RT.roots[slot].im), 1e-15L);
    }
    EXPECT_STREQ(RT.roots[3].method, "mark");
    EXPECT_STREQ(RT.roots[6].method, "mark");
  }
}

TEST(BairstowSolveTest, GivingUpClearsOnlyTheFlag) {
  const long double huge = std::numeric_limits<long double>::max() / 4;
  struct Case {
    const char* name;
    Polynomial P;
  };
  const Case cases[] = {
      // Converges, but the absolute remainder test rejects every factor of a large multiple.
      {"1e20 (z^3 + z + 1)", Make({1e20L, 1e20L, 0, 1e20L})},
      // The sequences overflow on every start.
      {"coefficients near the largest value", Make({huge, huge, huge, huge})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polynomial P = c.P;
    RootTable RT = MarkedTable();
    const RootTable before = RT;
    std::uint8_t rootCount = 2;
    std::uint8_t complete = 1;
    BairstowSolve(P, RT, rootCount, complete, 3);
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(rootCount, 2);
    ASSERT_EQ(P.degree, c.P.degree);
    for (int i = 0; i <= P.degree; ++i) EXPECT_EQ(P.coef[i], c.P.coef[i]) << "coef " << i;
    for (int slot = 1; slot <= kMaxDegree; ++slot) {
      EXPECT_EQ(RT.roots[slot].re, before.roots[slot].re) << "slot " << slot;
      EXPECT_EQ(RT.roots[slot].im, before.roots[slot].im) << "slot " << slot;
      EXPECT_STREQ(RT.roots[slot].method, before.roots[slot].method) << "slot " << slot;
    }
  }
}

TEST(BairstowSolveTest, DegreeBelowThreeIsRefused) {
  Polynomial P = Make({1, 0, 1});
  RootTable RT = MarkedTable();
  std::uint8_t rootCount = 0;
  std::uint8_t complete = 1;
  BairstowSolve(P, RT, rootCount, complete, 10);
  EXPECT_EQ(complete, 0);
  EXPECT_EQ(rootCount, 0);
  EXPECT_EQ(P.degree, 2);
}

// One attempt as it reads: the b sequence, then the c sequence, each in an array from index
// -2 (stored at 0).
bool PlainAttempt(Polynomial& P, long double r, long double s, RootTable& RT,
                  std::uint8_t& rootCount) {
  const int n = P.degree;
  for (int t = 0; t <= 100; ++t) {
    long double b[kCoefficientSlots + 2] = {};
    long double c[kCoefficientSlots + 2] = {};
    for (int i = 0; i <= n; ++i) b[i + 2] = (r * b[i + 1] + P.coef[n - i]) + s * b[i];
    for (int i = 0; i < n; ++i) c[i + 2] = (r * c[i + 1] + b[i + 2]) + s * c[i];
    const long double det = c[n] * c[n] - c[n + 1] * c[n - 1];
    if (!std::isfinite(det) || std::fabs(det) <= kBairstowDeterminantTolerance) return false;
    const long double rNext = r - (b[n + 1] * c[n] - c[n - 1] * b[n + 2]) / det;
    const long double sNext = s - (c[n] * b[n + 2] - b[n + 1] * c[n + 1]) / det;
    if (!std::isfinite(rNext) || !std::isfinite(sNext)) return false;
    if (std::fabs(rNext - r) <= kNegligibleTolerance &&
        std::fabs(sNext - s) <= kNegligibleTolerance) {
      bool accepted = false;
      TryQuadraticFactor(P, -r, -s, accepted, RT, rootCount);
      return accepted;
    }
    r = rNext;
    s = sNext;
  }
  return false;
}

void PlainBairstowSolve(Polynomial& P, RootTable& RT, std::uint8_t& rootCount,
                        std::uint8_t& complete, std::uint8_t limit) {
  std::uint8_t restartCount = 0;
  long double r0 = 0;
  long double s0 = 0;
  std::int16_t t = -1;
  for (int attempt = 0; attempt <= limit; ++attempt) {
    if (attempt > 0) NextBairstowStart(t, restartCount, r0, s0, complete, limit);
    if (PlainAttempt(P, r0, s0, RT, rootCount)) {
      SetMethod(RT.roots[rootCount - 1], "Brstw");
      SetMethod(RT.roots[rootCount], "Brstw");
      return;
    }
  }
  NextBairstowStart(t, restartCount, r0, s0, complete, limit);
}

TEST(BairstowSolveTest, SameAsTheTwoRecurrencesOneAfterTheOther) {
  std::mt19937 rng(20240617);
  const auto draw = [&rng](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
  for (int trial = 0; trial < 300; ++trial) {
    // Integer and real coefficients of every degree, some over many orders of magnitude.
    Polynomial P{};
    P.degree = static_cast<std::uint8_t>(draw(3, 30));
    const int kind = draw(0, 2);
    for (int i = 0; i <= P.degree; ++i) {
      const long double c = draw(-99, 99);
      P.coef[i] = kind == 0 ? c : kind == 1 ? c / draw(1, 97) : c * std::pow(10.0L, draw(-6, 6));
    }
    if (P.coef[P.degree] == 0) P.coef[P.degree] = 1;
    const std::uint8_t limit = draw(0, 1) == 0 ? 10 : 80;
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    Polynomial plainP = P;
    RootTable RT{};
    RootTable plainRT{};
    std::uint8_t rootCount = 0;
    std::uint8_t plainCount = 0;
    std::uint8_t complete = 1;
    std::uint8_t plainComplete = 1;
    BairstowSolve(P, RT, rootCount, complete, limit);
    PlainBairstowSolve(plainP, plainRT, plainCount, plainComplete, limit);
    ASSERT_TRUE(SameBits(P, plainP));
    ASSERT_TRUE(SameBits(RT, plainRT));
    ASSERT_EQ(rootCount, plainCount);
    ASSERT_EQ(complete, plainComplete);
  }
}

}  // namespace
}  // namespace tornal
