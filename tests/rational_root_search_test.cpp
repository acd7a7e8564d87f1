#include "engine/rational_root_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/effort_settings.h"
#include "engine/engine.h"
#include "engine/integer_arithmetic.h"
#include "engine/integer_polynomial.h"
#include "engine/integer_root_scan.h"
#include "engine/integerize_coefficients.h"
#include "engine/try_rational_candidate.h"
#include "tests/polynomial_of.h"
#include "tests/same_bits.h"

namespace tornal {
namespace {

constexpr std::int32_t kEffort0Limit = kLowEffort.rationalLimit;
constexpr std::int32_t kEffort1Limit = kHighEffort.rationalLimit;

struct Case {
  const char* name;
  Polynomial P;
  std::int32_t limit;
  std::vector<long double> roots;  // appended, in order, all tagged kRational
  Polynomial after;                // P afterwards
  bool tryAgain;
};

TEST(RationalRootSearchTest, CandidateOrderAndRoots) {
  const Polynomial unchanged2 = PolynomialOf({1, 0, -2});
  const Polynomial notIntegral = PolynomialOf({3e9L, 1, 0.5L});
  const Polynomial tinyLeading = PolynomialOf({1e-7L, 1, -3, 2});
  const Polynomial root1500over7 = PolynomialOf({7, -1500, 14, -3000});
  const Case cases[] = {
      // Pairs in the order of the lists: numerators 3, 1; denominators 8, 1, 2, 4.
      {"x² - 1.25x + 0.375",
       PolynomialOf({1, -1.25L, 0.375L}),
       kEffort0Limit,
       {0.75L, 0.5L},
       PolynomialOf({8}),
       true},
      {"6x² - 5x + 1",
       PolynomialOf({6, -5, 1}),
       kEffort0Limit,
       {0.5L, 1.0L / 3},
       PolynomialOf({6}),
       true},
      // 1 is removed first; the sums still come from 2x² - 3x + 1.
      {"2x² - 3x + 1", PolynomialOf({2, -3, 1}), kEffort0Limit, {1, 0.5L}, PolynomialOf({2}), true},
      {"-1 and 1", PolynomialOf({1, 0, -1}), kEffort0Limit, {1, -1}, PolynomialOf({1}), true},
      // 2/1 and then 4/2 remove both copies of a double root.
      {"double root", PolynomialOf({2, -8, 8}), kEffort0Limit, {2, 2}, PolynomialOf({2}), true},
      // Zero roots go before the integerisation.
      {"zero roots",
       PolynomialOf({1, -1, 0, 0}),
       kEffort0Limit,
       {0, 0, 1},
       PolynomialOf({1}),
       true},
      // Nothing found, or nothing to work on: no call again.
      {"x² - 2", unchanged2, kEffort0Limit, {}, unchanged2, false},
      {"not integral", notIntegral, kEffort0Limit, {}, notIntegral, false},
      // The leading coefficient becomes the integer 0: no denominator, only ±1 are tried.
      {"leading coefficient 0", tinyLeading, kEffort0Limit, {}, tinyLeading, false},
      // The numerators stop at the limit: 1500 is a divisor of 3000 only at effort 1.
      {"1500/7 at effort 0", root1500over7, kEffort0Limit, {}, root1500over7, false},
      {"1500/7 at effort 1",
       root1500over7,
       kEffort1Limit,
       {1500.0L / 7},
       PolynomialOf({7, 0, 14}),
       true},
      // (x + 4)(5e8x² + x + 1): the value at 1 is 2500000010, beyond 32 bits.
      {"value at 1 beyond 32 bits",
       PolynomialOf({5e8L, 2000000001, 5, 4}),
       kEffort0Limit,
       {-4},
       PolynomialOf({5e8L, 1, 1}),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    RT.count = 2;
    WorkingSolve work{c.P, RT};
    const Polynomial& P = work.P;
    RemainderIntegers remainder;
    EXPECT_EQ(RationalRootSearch(work, c.limit, remainder), c.tryAgain);
    ASSERT_EQ(RT.count, 2 + c.roots.size());
    for (std::size_t i = 0; i < c.roots.size(); ++i) {
      const Root& root = RT.roots[3 + i];
      EXPECT_EQ(root.re, c.roots[i]) << "root " << i;
      EXPECT_EQ(root.im, 0) << "root " << i;
      EXPECT_EQ(root.method, Method::kRational) << "root " << i;
    }
    ASSERT_EQ(P.degree, c.after.degree);
    for (int i = 0; i <= P.degree; ++i) {
      EXPECT_NEAR(P.coef[i], c.after.coef[i], 1e-9L) << "coef " << i;
    }
  }
}

// The search as it reads: every divisor by trial division, every pair through the screens.
void PlainListDivisors(std::int32_t value, std::int32_t limit, std::vector<std::int32_t>& list) {
  list = {value};
  const std::int32_t bound = std::min<std::int32_t>(limit, value / 2);
  for (std::int32_t k = 1; k <= bound && list.size() < 1000; ++k) {
    if (value % k == 0) list.push_back(k);
  }
}

bool PlainRationalRootSearch(WorkingSolve& work, std::int32_t limit) {
  Polynomial& P = work.P;
  const std::uint8_t startCount = work.RT.count;
  while (P.coef[0] == 0 && P.degree >= 1 && work.RT.count < kMaxDegree) {
    work.AppendRoot(0, 0, Method::kRational);
    --P.degree;
    for (int i = 0; i <= P.degree; ++i) P.coef[i] = P.coef[i + 1];
  }
  const std::optional<IntegerPolynomial> integerized = IntegerizeCoefficients(P);
  if (!integerized) return false;
  const IntegerPolynomial& integers = *integerized;
  const int d = P.degree;
  TryRationalCandidate(work, 1, 1, Method::kRational);
  std::int64_t s1 = 0;
  std::int64_t s2 = 0;
  for (int i = 0; i <= d; ++i) {
    s1 += integers.coef[i];
    s2 += i % 2 == 0 ? integers.coef[i] : -static_cast<std::int64_t>(integers.coef[i]);
  }
  std::vector<std::int32_t> numerators;
  std::vector<std::int32_t> denominators;
  PlainListDivisors(std::abs(integers.coef[0]), limit, numerators);
  PlainListDivisors(std::abs(integers.coef[d]), limit, denominators);
  for (std::int64_t p : numerators) {
    for (std::int64_t q : denominators) {
      if (P.degree == 0) break;
      if (p == q || q == 0) continue;
      const bool testA = s1 % (p - q) == 0 || s1 % (p + q) == 0;
      if (testA && (s2 % (p + q) == 0 || s2 % (p - q) == 0)) {
        TryRationalCandidate(work, static_cast<std::int32_t>(p), static_cast<std::int32_t>(q),
                             Method::kRational);
      }
    }
  }
  return work.RT.count != startCount;
}

// P := P·(a·x + b), exact for these integers.
void MultiplyLinear(Polynomial& P, long double a, long double b) {
  for (int i = P.degree + 1; i >= 0; --i) {
    P.coef[i] = (i > 0 ? a * P.coef[i - 1] : 0) + (i <= P.degree ? b * P.coef[i] : 0);
  }
  ++P.degree;
}

TEST(RationalRootSearchTest, SameAsThePlainSearch) {
  Draws draw(20240614);
  // Numerators and denominators with common factors, so that many pairs are not in lowest
  // terms and repeat an earlier value.
  const int composite[] = {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 18, 20, 24, 30};
  for (int trial = 0; trial < 400; ++trial) {
    Polynomial P{};
    P.degree = 0;
    P.coef[0] = draw(1, 3) == 1 ? 720 : draw(1, 12);
    const int roots = draw(0, 7);
    for (int r = 0; r < roots; ++r) {
      const int copies = draw(1, 3);
      const int p =
          composite[draw.Below(14)] * (draw(0, 1) == 0 ? 1 : -1) * (draw(0, 9) == 0 ? 0 : 1);
      const int q = composite[draw.Below(14)];
      for (int c = 0; c < copies && P.degree < 12; ++c) MultiplyLinear(P, q, -p);
    }
    for (int extra = draw(0, 3); extra > 0; --extra) MultiplyLinear(P, 1, draw(-20, 20));
    if (P.degree == 0) MultiplyLinear(P, 2, 3);
    if (draw(0, 3) == 0) {
      // A root p/q with a prime q beyond the smaller limit, reached only through the pair
      // (k·p, an) when the leading coefficient an is k·q: q itself is not in the list.
      const int primes[] = {1009, 1013, 1019, 1021};
      MultiplyLinear(P, primes[draw.Below(4)], -draw(1, 5));
      const int k = draw(2, 4);
      for (int i = 0; i <= P.degree; ++i) P.coef[i] *= k;
    }
    if (draw(0, 7) == 0) {
      for (int i = 0; i <= P.degree; ++i) P.coef[i] /= 8;  // integers only after a multiplier
    }
    const std::int32_t limit = draw(0, 1) == 0 ? kEffort0Limit : kEffort1Limit;
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    ASSERT_TRUE(SameAsPlain(
        P, RootTable{},
        [limit](WorkingSolve& work) {
          RemainderIntegers remainder;
          return RationalRootSearch(work, limit, remainder);
        },
        [limit](WorkingSolve& work) { return PlainRationalRootSearch(work, limit); }));
    // After the integer scan, its record of what it offered skips those offers and nothing
    // else.
    const std::int32_t scanLimit =
        draw(0, 1) == 0 ? kLowEffort.integerScanLimit : kHighEffort.integerScanLimit;
    ASSERT_TRUE(SameAsPlain(
        P, RootTable{},
        [limit, scanLimit](WorkingSolve& work) {
          RemainderIntegers remainder(IntegerRootScan(work, scanLimit));
          return work.P.degree > 0 && RationalRootSearch(work, limit, remainder);
        },
        [limit, scanLimit](WorkingSolve& work) {
          IntegerRootScan(work, scanLimit);
          RemainderIntegers remainder;
          return work.P.degree > 0 && RationalRootSearch(work, limit, remainder);
        }));
  }
}

}  // namespace
}  // namespace tornal
