// A seeded sweep over random equations like those the program draws: integer coefficients
// -99..99, nonzero leading coefficient, degrees 0 to 30, at both effort levels. Every solve
// that completes must be a whole, well-formed result; the share of solves that fail and the
// roots that fail verification are counted and printed per degree band.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "answer/verification_letter.h"
#include "engine/engine.h"
#include "tests/shared_fixtures.h"

namespace tornal {
namespace {

constexpr std::uint32_t kSeed = 20240531;
constexpr int kEquationsPerDegree = 32;

struct Band {
  const char* name;
  int lowest, highest;
};
constexpr Band kBands[] = {{"0-5", 0, 5}, {"6-10", 6, 10}, {"11-20", 11, 20}, {"21-30", 21, 30}};
constexpr int kBandCount = sizeof kBands / sizeof kBands[0];

int BandOf(int degree) {
  int band = 0;
  while (band + 1 < kBandCount && degree > kBands[band].highest) ++band;
  return band;
}

// Uniform on -99..99 (mt19937's output is fixed by the standard, so is the sweep).
long double DrawCoefficient(std::mt19937& rng) { return static_cast<int>(rng() % 199) - 99; }

// Uniform on -99..-1 and 1..99.
long double DrawLeadingCoefficient(std::mt19937& rng) {
  const int c = static_cast<int>(rng() % 198);
  return c < 99 ? c - 99 : c - 98;
}

Polynomial DrawEquation(std::mt19937& rng, int degree) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(degree);
  for (int i = 0; i < degree; ++i) P.coef[i] = DrawCoefficient(rng);
  P.coef[degree] = DrawLeadingCoefficient(rng);
  return P;
}

struct Tally {
  int solves = 0;
  int failed = 0;
  int roots = 0;
  int unverified = 0;
};

// Checks one completed solve and counts its unverified roots.
void CheckCompleted(const Polynomial& P, const RootTable& RT, Tally& tally) {
  const int n = P.degree;
  const Polynomial reversed = ReversedEquation(P);
  long double sum = 0;
  long double size = 0;
  for (int i = 1; i <= n; ++i) {
    const Root& root = RT.roots[i];
    SCOPED_TRACE("root " + std::to_string(i));
    EXPECT_TRUE(std::isfinite(root.re) && std::isfinite(root.im));
    // kFirstDegree is the last of the seven methods.
    EXPECT_LE(root.method, Method::kFirstDegree);
    sum += root.re;
    size += std::fabs(root.re) + std::fabs(root.im);
    ++tally.roots;
    // The front end's verdict, as the table's letter shows it.
    if (VerificationLetter(P, reversed, root.re, root.im) == 'E') ++tally.unverified;
  }
  // Exactly n roots: the slot after them was never written.
  EXPECT_EQ(RT.count, n);
  if (n < kMaxDegree) {
    EXPECT_EQ(RT.roots[n + 1].method, kMark);
  }
  // A root missing or counted twice shows in the sum of the roots, -coef[n-1]/coef[n].
  if (n >= 1) {
    EXPECT_LE(std::fabs(sum + P.coef[n - 1] / P.coef[n]), 1e-6L * (1 + size));
  }
}

TEST(SolveSweepTest, RandomEquationsGiveWholeResults) {
  std::mt19937 rng(kSeed);
  Tally tallies[2][kBandCount];
  for (int round = 0; round < kEquationsPerDegree; ++round) {
    for (int degree = 0; degree <= kMaxDegree; ++degree) {
      const Polynomial P = DrawEquation(rng, degree);
      for (Effort effort : {Effort::kLow, Effort::kHigh}) {
        const int level = static_cast<int>(effort);
        SCOPED_TRACE("degree " + std::to_string(degree) + ", round " + std::to_string(round) +
                     ", effort " + std::to_string(level));
        Tally& tally = tallies[level][BandOf(degree)];
        Polynomial copy = P;
        RootTable RT{};
        for (Root& root : RT.roots) root.method = kMark;
        SolvePolynomial(copy, effort, RT);
        ASSERT_EQ(copy.degree, P.degree);
        for (int i = 0; i < kCoefficientSlots; ++i) ASSERT_EQ(copy.coef[i], P.coef[i]);
        ++tally.solves;
        if (RT.complete == 0) {
          ++tally.failed;
          continue;
        }
        ASSERT_EQ(RT.complete, 1);
        CheckCompleted(P, RT, tally);
      }
    }
  }

  std::printf("seed %u, %d equations per degree\n", kSeed, kEquationsPerDegree);
  std::printf("effort  degrees  failed solves        unverified roots\n");
  for (int effort = 0; effort < 2; ++effort) {
    for (int band = 0; band < kBandCount; ++band) {
      const Tally& t = tallies[effort][band];
      std::printf("%6d  %-7s  %4d / %4d %6.2f%%  %5d / %5d\n", effort, kBands[band].name,
                  t.failed, t.solves, 100.0 * t.failed / t.solves, t.unverified, t.roots);
      RecordProperty("failed_effort" + std::to_string(effort) + "_" + kBands[band].name,
                     t.failed);
    }
  }
}

}  // namespace
}  // namespace tornal
