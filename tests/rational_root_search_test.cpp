#include "engine/rational_root_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/engine.h"

namespace tornal {
namespace {

// Coefficients in decreasing powers, as they are typed.
Polynomial Make(std::initializer_list<long double> decreasing) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(decreasing.size() - 1);
  int i = P.degree;
  for (long double c : decreasing) P.coef[i--] = c;
  return P;
}

constexpr std::uint16_t kEffort0Limit = 1000;
constexpr std::uint16_t kEffort1Limit = 10000;

struct Case {
  const char* name;
  Polynomial P;
  std::uint16_t limit;
  std::vector<long double> roots;  // appended, in order, all tagged "Ratnl"
  Polynomial after;                // P afterwards
  bool flag;
};

TEST(RationalRootSearchTest, CandidateOrderAndRoots) {
  const Polynomial unchanged2 = Make({1, 0, -2});
  const Polynomial notIntegral = Make({3e9L, 1, 0.5L});
  const Polynomial tinyLeading = Make({1e-7L, 1, -3, 2});
  const Polynomial root1500over7 = Make({7, -1500, 14, -3000});
  const Case cases[] = {
      // Pairs in the order of the lists: numerators 3, 1; denominators 8, 1, 2, 4.
      {"x² - 1.25x + 0.375", Make({1, -1.25L, 0.375L}), kEffort0Limit, {0.75L, 0.5L},
       Make({8}), true},
      {"6x² - 5x + 1", Make({6, -5, 1}), kEffort0Limit, {0.5L, 1.0L / 3}, Make({6}), true},
      // 1 is removed first; the sums still come from 2x² - 3x + 1.
      {"2x² - 3x + 1", Make({2, -3, 1}), kEffort0Limit, {1, 0.5L}, Make({2}), true},
      {"-1 and 1", Make({1, 0, -1}), kEffort0Limit, {1, -1}, Make({1}), true},
      // 2/1 and then 4/2 remove both copies of a double root.
      {"double root", Make({2, -8, 8}), kEffort0Limit, {2, 2}, Make({2}), true},
      // Zero roots go before the integerisation.
      {"zero roots", Make({1, -1, 0, 0}), kEffort0Limit, {0, 0, 1}, Make({1}), true},
      // Nothing found, or nothing to work on: the flag is cleared.
      {"x² - 2", unchanged2, kEffort0Limit, {}, unchanged2, false},
      {"not integral", notIntegral, kEffort0Limit, {}, notIntegral, false},
      // The leading coefficient becomes the integer 0: no denominator, only ±1 are tried.
      {"leading coefficient 0", tinyLeading, kEffort0Limit, {}, tinyLeading, false},
      // The numerators stop at the limit: 1500 is a divisor of 3000 only at effort 1.
      {"1500/7 at effort 0", root1500over7, kEffort0Limit, {}, root1500over7, false},
      {"1500/7 at effort 1", root1500over7, kEffort1Limit, {1500.0L / 7}, Make({7, 0, 14}),
       true},
      // (x + 4)(5e8x² + x + 1): the value at 1 is 2500000010, beyond 32 bits.
      {"value at 1 beyond 32 bits", Make({5e8L, 2000000001, 5, 4}), kEffort0Limit, {-4},
       Make({5e8L, 1, 1}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polynomial P = c.P;
    RootTable RT{};
    std::uint8_t rootCount = 2;
    bool flag = true;
    RationalRootSearch(P, RT, rootCount, flag, c.limit);

    EXPECT_EQ(flag, c.flag);
    ASSERT_EQ(rootCount, 2 + c.roots.size());
    for (std::size_t i = 0; i < c.roots.size(); ++i) {
      const Root& root = RT.roots[3 + i];
      EXPECT_EQ(root.re, c.roots[i]) << "root " << i;
      EXPECT_EQ(root.im, 0) << "root " << i;
      EXPECT_STREQ(root.method, "Ratnl") << "root " << i;
    }
    ASSERT_EQ(P.degree, c.after.degree);
    for (int i = 0; i <= P.degree; ++i) {
      EXPECT_NEAR(P.coef[i], c.after.coef[i], 1e-9L) << "coef " << i;
    }
  }
}

}  // namespace
}  // namespace tornal
