#include "batch/kept_promises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tornal {
namespace {

struct Disc {
  long double re, im, radius;
  int multiplicity;
};

CertifiedAnswer AnswerOf(const std::vector<Disc>& discs) {
  CertifiedAnswer answer{};
  answer.outcome = Outcome::kSolved;
  answer.count = static_cast<int>(discs.size());
  answer.solved.degree = static_cast<std::uint8_t>(discs.size());
  for (std::size_t i = 0; i < discs.size(); ++i) {
    const Disc& d = discs[i];
    answer.roots[i] = {
        d.re, d.im, d.radius, d.multiplicity, RootMethod::kSimultaneous, 'R', static_cast<int>(i)};
  }
  return answer;
}

TEST(KeptPromisesTest, WhatTheIsolationMustAnswer) {
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Case {
    const char* name;
    std::vector<Disc> discs;
    Asked asked;
    bool kept;
  };
  const Case cases[] = {
      // Lone discs, and an exact double root.
      {"lone discs", {{1, 0, 1e-19L, 1}, {0, 2, 1e-19L, 1}, {0, -2, 1e-19L, 1}}, {0, false}, true},
      {"an exact double root",
       {{0.5L, 0, 0, 2}, {0.5L, 0, 0, 2}, {3, 0, 1e-18L, 1}},
       {0, false},
       true},
      // A group of discs: its multiplicity is not proven exact.
      {"a group", {{1, 0, 1e-10L, 2}, {1 + 1e-11L, 0, 1e-10L, 2}}, {0, false}, false},
      {"an exact value shared by discs not exact",
       {{0.5L, 0, 0, 2}, {0.5L, 0, 1e-19L, 2}},
       {0, false},
       false},
      {"no radius", {{1, 0, inf, 1}, {2, 0, 1e-19L, 1}}, {0, false}, false},
      // Apart as proven, but the written radii (widened by the digits, rounded up) touch.
      {"written discs touch", {{1, 0, 0.5L, 1}, {2, 0, 0.499L, 1}}, {0, false}, false},
      {"written discs apart", {{1, 0, 0.4L, 1}, {2, 0, 0.4L, 1}}, {0, false}, true},
      // Moduli where the 64-bit proof is not trusted.
      {"huge", {{1e400L, 0, 1e380L, 1}}, {0, false}, false},
      {"tiny", {{1e-1000L, 0, 1e-1020L, 1}}, {0, false}, false},
      {"zero is safe", {{0, 0, 0, 1}}, {0, false}, true},
      // As narrow as asked.
      {"ten digits met", {{2, 0, 1e-11L, 1}}, {10, false}, true},
      {"ten digits missed", {{2, 0, 1e-9L, 1}}, {10, false}, false},
      // Exact in binary, but its 21 digits are not: the written radius is theirs.
      {"exact in binary, not in its digits", {{1 + 0x1p-25L, 0, 0, 1}}, {30, false}, false},
      {"exact in binary and in its digits", {{2.5L, 0, 0, 1}}, {30, false}, true},
      // Asked for the real roots: a disc off the axis that reaches it might be a real root.
      {"off the axis, reaching it", {{1, 1e-20L, 1e-19L, 1}}, {0, true}, false},
      {"off the axis, apart from it", {{1, 1e-18L, 1e-19L, 1}}, {0, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CertifiedAnswer answer = AnswerOf(c.discs);
    EXPECT_EQ(KeepsThePromises(WrittenRoots(answer.roots, answer.count, c.asked.realOnly), c.asked),
              c.kept);
  }
}

// Lowest power first.
Polynomial EquationOf(const std::vector<long double>& coef) {
  Polynomial equation{};
  equation.degree = static_cast<std::uint8_t>(coef.size() - 1);
  for (std::size_t i = 0; i < coef.size(); ++i) equation.coef[i] = coef[i];
  return equation;
}

TEST(KeptPromisesTest, RootsBeyondTheSafeModuliSeenFromTheCoefficients) {
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Case {
    const char* name;
    std::vector<long double> coef;
    bool beyond;
  };
  const Case cases[] = {
      {"x − 2^1100", {-std::ldexp(1.0L, 1100), 1}, true},
      {"x − 2^900", {-std::ldexp(1.0L, 900), 1}, false},
      {"x − 2^-3100", {-std::ldexp(1.0L, -3100), 1}, true},
      {"x − 2^-2900", {-std::ldexp(1.0L, -2900), 1}, false},
      {"x − 2^-16400, subnormal", {-std::ldexp(1.0L, -16400), 1}, true},
      {"x − 2^1001, just past the span no bound fires in", {-std::ldexp(1.0L, 1001), 1}, false},
      // The root 0 is exact to the 64-bit answer: the smallest root is the smallest nonzero one.
      {"x³·(x − 2^-3100)", {0, 0, 0, -std::ldexp(1.0L, -3100), 1}, true},
      {"x⁵", {0, 0, 0, 0, 0, 1}, false},
      // (x − 2^900)(x − 2^-2900): coefficients 2^2900 apart, both roots inside.
      {"roots at 2^900 and 2^-2900", {std::ldexp(1.0L, -2000), -std::ldexp(1.0L, 900), 1}, false},
      // A small leading coefficient makes the largest root large.
      {"2^-1100·x² + x + 1", {1, 1, std::ldexp(1.0L, -1100)}, true},
      {"integers", {-99, 42, 7, -13, 1}, false},
      {"not finite", {-std::ldexp(1.0L, 1100), 1, inf}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RootBeyondSafeModuli(EquationOf(c.coef)), c.beyond);
  }
}

}  // namespace
}  // namespace tornal
