#include "engine/integer_root_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/effort_settings.h"
#include "engine/engine.h"
#include "engine/integer_arithmetic.h"
#include "engine/tolerances.h"
#include "engine/try_rational_candidate.h"
#include "tests/polynomial_of.h"
#include "tests/same_bits.h"

namespace tornal {
namespace {

// The monic polynomial with these integer roots; exact while its coefficients stay below 2^64.
Polynomial FromRoots(const std::vector<long double>& roots) {
  Polynomial P{};
  P.coef[0] = 1;
  for (long double r : roots) {
    P.degree = static_cast<std::uint8_t>(P.degree + 1);
    for (int i = P.degree; i >= 0; --i) {
      P.coef[i] = (i > 0 ? P.coef[i - 1] : 0) - r * P.coef[i];
    }
  }
  return P;
}

// Twenty integer roots in -12..12 with the root 0: once 0 is gone the constant term is
// 12!·7!, far beyond 32 bits.
const std::vector<long double> kTwentyRoots = {0, 1, -2, 3, -4, 5, -6, 7, -8, 9, -10,
                                               11, -12, -1, 2, -3, 4, -5, 6, -7};
// The order in which the scan meets them: 0, then +k before -k for k = 1, 2, ...
const std::vector<long double> kTwentyRootsFound = {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5,
                                                    6, -6, 7, -7, -8, 9, -10, 11, -12};

struct ScanCase {
  const char* name;
  Polynomial P;
  std::int32_t limit;
  std::vector<long double> roots;      // appended, in order, all tagged kInteger
  std::vector<long double> remaining;  // P afterwards, decreasing powers
};

TEST(IntegerRootScanTest, FindsEveryIntegerRootUpToTheLimit) {
  const ScanCase cases[] = {
      // Each k is tried again after a success: multiple roots go completely.
      {"three simple roots", PolynomialOf({1, -6, 11, -6}), 50, {1, 2, 3}, {1}},
      {"double root retried", PolynomialOf({1, -4, 4}), 50, {2, 2}, {1}},
      {"triple root", FromRoots({-3, -3, -3, 5}), 50, {-3, -3, -3, 5}, {1}},
      {"triple root at 0", PolynomialOf({1, 0, 0, 0}), 50, {0, 0, 0}, {1}},
      // The filters skip k = 3 and 4 here (constant -5) and every k >= 2 for x² + 1.
      {"filtered candidates", PolynomialOf({1, -7, 10}), 50, {2, 5}, {1}},
      {"no integer root", PolynomialOf({1, 0, 1}), 100, {}, {1, 0, 1}},
      {"root 1 leaves the rest", PolynomialOf({1, 0, 0, -1}), 50, {1}, {1, 1, 1}},
      // The limit is inclusive and depends on the effort.
      {"x² - 51x at limit 50", PolynomialOf({1, -51, 0}), 50, {0}, {1, -51}},
      {"x² - 51x at limit 100", PolynomialOf({1, -51, 0}), 100, {0, 51}, {1}},
      {"root at the limit", PolynomialOf({1, 50}), 50, {-50}, {1}},
      // Non-integer coefficients: no filter, and +k and -k go in one call.
      {"half leading coefficient", PolynomialOf({0.5L, 0, -2}), 50, {2, -2}, {0.5L}},
      // Both filters would skip 3 if 2.0000001 and -15.0000003 counted as 2 and -15.
      {"coefficient 2.0000001",
       PolynomialOf({1, 2.0000001L, -15.0000003L}),
       50,
       {3},
       {1, 5.0000001L}},
      // (x - 3)(x - 1e9): the constant 3e9 is beyond 32 bits.
      {"constant term 3e9", PolynomialOf({1, -1000000003, 3000000000.0L}), 50, {3}, {1, -1e9L}},
      // (x - 4)(x² + 1e9x + 1): the value at 1, -3000000006, is beyond 32 bits.
      {"value at 1 beyond 32 bits",
       PolynomialOf({1, 999999996, -3999999999.0L, -4}),
       50,
       {4},
       {1, 1e9L, 1}},
      // Once 0 is removed the constant term outgrows 32 bits; no root may be skipped.
      {"root 0 then a large constant", FromRoots(kTwentyRoots), 50, kTwentyRootsFound, {1}},
      {"degree 0", PolynomialOf({7}), 50, {}, {7}},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    WorkingSolve work{c.P, RT};
    const Polynomial& P = work.P;
    IntegerRootScan(work, c.limit);

    ASSERT_EQ(RT.count, c.roots.size());
    for (std::size_t i = 0; i < c.roots.size(); ++i) {
      const Root& root = RT.roots[1 + i];
      EXPECT_EQ(root.re, c.roots[i]) << "root " << i;
      EXPECT_EQ(root.im, 0) << "root " << i;
      EXPECT_EQ(root.method, Method::kInteger) << "root " << i;
    }
    ASSERT_EQ(P.degree + 1u, c.remaining.size());
    for (int i = 0; i <= P.degree; ++i) {
      EXPECT_NEAR(P.coef[i], c.remaining[P.degree - i], 1e-9L) << "coef " << i;
    }
  }
}

struct Expected {
  long double re, im;
  const char* method;
};

struct SolveCase {
  const char* name;
  Polynomial P;
  std::vector<Expected> roots;
};

// Whole solves whose remainder after the scan has degree 2 or less.
TEST(IntegerRootScanTest, SolvesWhatTheClosedFormsFinish) {
  const long double halfRoot3 = std::sqrt(3.0L) / 2;
  std::vector<Expected> twenty;
  for (long double r : kTwentyRootsFound) twenty.push_back({r, 0, "Integ"});
  const SolveCase cases[] = {
      {"scan ends the solve",
       PolynomialOf({1, -6, 11, -6}),
       {{1, 0, "Integ"}, {2, 0, "Integ"}, {3, 0, "Integ"}}},
      {"x⁴ - 3x³ + 6x² - 12x + 8",
       PolynomialOf({1, -3, 6, -12, 8}),
       {{1, 0, "Integ"}, {2, 0, "Integ"}, {-0.0L, 2, "SecDg"}, {-0.0L, -2, "SecDg"}}},
      {"x³ - 1",
       PolynomialOf({1, 0, 0, -1}),
       {{1, 0, "Integ"}, {-0.5L, halfRoot3, "SecDg"}, {-0.5L, -halfRoot3, "SecDg"}}},
      {"twenty integer roots", FromRoots(kTwentyRoots), twenty},
  };
  for (const SolveCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (Effort effort : {Effort::kLow, Effort::kHigh}) {
      SCOPED_TRACE(testing::Message() << "effort " << static_cast<int>(effort));
      RootTable RT{};
      SolvePolynomial(c.P, effort, RT);
      ASSERT_EQ(RT.complete, 1);
      for (std::size_t i = 0; i < c.roots.size(); ++i) {
        const Root& root = RT.roots[1 + i];
        EXPECT_NEAR(root.re, c.roots[i].re, 1e-15L) << "root " << i;
        EXPECT_NEAR(root.im, c.roots[i].im, 1e-15L) << "root " << i;
        EXPECT_STREQ(MethodTag(root.method), c.roots[i].method) << "root " << i;
      }
    }
  }
}

// The scan as it reads: every k, with the constant term's filter worked out for each.
void PlainIntegerRootScan(WorkingSolve& work, std::int32_t limit) {
  const Polynomial& P = work.P;
  bool isInt = true;
  for (int i = 0; i <= P.degree; ++i) {
    if (P.coef[i] != std::trunc(P.coef[i])) isInt = false;
  }
  if (!(std::fabs(P.coef[0]) <= kLargestInt32)) isInt = false;
  std::int32_t p1 = 0;
  if (isInt) {
    long double sum = 0;
    for (int i = 0; i <= P.degree; ++i) sum = sum + P.coef[i];
    if (std::fabs(sum) <= kLargestInt32) {
      p1 = Trunc(sum);
    } else {
      isInt = false;
    }
  }
  for (std::int32_t k = 0; k <= limit; ++k) {
    for (int attempt = 0; attempt <= kMaxDegree; ++attempt) {
      const std::uint8_t before = work.RT.count;
      bool worth = true;
      if (isInt && k > 1) {
        const long double constant = P.coef[0];
        if (std::fabs(constant) <= kLargestInt32 && Trunc(constant) % k != 0) {
          worth = false;
        } else {
          worth = p1 % (k - 1) == 0 || p1 % (k + 1) == 0;
        }
      }
      if (worth) TryRationalCandidate(work, k, 1, Method::kInteger);
      if (P.degree == 0) return;
      if (work.RT.count == before) break;
    }
  }
}

TEST(IntegerRootScanTest, SameAsThePlainScan) {
  Draws draw(20240615);
  for (int trial = 0; trial < 1000; ++trial) {
    // Integer roots, repeated ones and 0 among them, times a random integer tail; now and
    // then a fraction in a coefficient, which turns the filters off.
    std::vector<long double> roots;
    for (int r = draw(0, 8); r > 0; --r) {
      const long double root = draw(0, 5) == 0 ? 0 : draw(-60, 60);
      for (int copy = draw(1, 3); copy > 0 && roots.size() < 12; --copy) roots.push_back(root);
    }
    Polynomial P = FromRoots(roots);
    for (int extra = draw(0, 4); extra > 0; --extra) {
      const long double a = draw(1, 3);
      const long double b = draw(-99, 99);
      for (int i = P.degree + 1; i >= 0; --i) {
        P.coef[i] = (i > 0 ? a * P.coef[i - 1] : 0) + (i <= P.degree ? b * P.coef[i] : 0);
      }
      ++P.degree;
    }
    if (P.degree == 0) continue;
    if (draw(0, 9) == 0) P.coef[draw(0, P.degree)] += 0.5L;
    const std::int32_t limit =
        draw(0, 1) == 0 ? kLowEffort.integerScanLimit : kHighEffort.integerScanLimit;
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    ASSERT_TRUE(SameAsPlain(
        P, RootTable{}, [limit](WorkingSolve& work) { IntegerRootScan(work, limit); },
        [limit](WorkingSolve& work) { PlainIntegerRootScan(work, limit); }));
  }
}

}  // namespace
}  // namespace tornal
