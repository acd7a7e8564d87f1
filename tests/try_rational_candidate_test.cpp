#include "engine/try_rational_candidate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/tolerances.h"
#include "tests/polynomial_of.h"
#include "tests/same_bits.h"

namespace tornal {
namespace {

// The roots appended after the three that the table already holds.
constexpr std::uint8_t kEarlierRoots = 3;

struct Case {
  const char* name;
  Polynomial P;
  std::int32_t p, q;
  std::vector<long double> roots;      // appended, in order
  std::vector<long double> remaining;  // P afterwards, decreasing powers
};

TEST(TryRationalCandidateTest, TestsPlusThenMinusAndDeflates) {
  const long double tol = kRationalCandidateTolerance;
  const long double aboveTol = std::nextafter(tol, 1.0L);
  const Case cases[] = {
      // +p/q first; -p/q is tested against what the first test left.
      {"only +1", PolynomialOf({1, -3, 2}), 1, 1, {1}, {1, -2}},
      {"both signs", PolynomialOf({1, 0, -1}), 1, 1, {1, -1}, {1}},
      {"only -1", PolynomialOf({1, 3, 2}), 1, 1, {-1}, {1, 2}},
      {"neither", PolynomialOf({1, 0, 1}), 1, 1, {}, {1, 0, 1}},
      // One call removes each value once; p = 0 tests 0 twice.
      {"double root loses one copy", PolynomialOf({1, -2, 1}), 1, 1, {1}, {1, -1}},
      {"double root at 0", PolynomialOf({1, 0, 0}), 0, 1, {0, 0}, {1}},
      {"zero polynomial of degree 1", PolynomialOf({0, 0}), 0, 1, {0}, {0}},
      // A fraction; the leading coefficient survives as the constant.
      {"half", PolynomialOf({2, -1}), 1, 2, {0.5L}, {2}},
      {"a third is stored as computed", PolynomialOf({3, -1}), 1, 3, {1.0L / 3}, {3}},
      // The remainder's bound is inclusive.
      {"remainder at the tolerance", PolynomialOf({0, tol}), 1, 1, {1}, {0}},
      {"negative remainder at the tolerance", PolynomialOf({0, -tol}), 1, 1, {1}, {0}},
      {"remainder just above", PolynomialOf({0, aboveTol}), 1, 1, {}, {0, aboveTol}},
      {"constant has no root", PolynomialOf({0}), 0, 1, {}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    RT.count = kEarlierRoots;
    WorkingSolve work{c.P, RT};
    const Polynomial& P = work.P;
    TryRationalCandidate(work, c.p, c.q, Method::kInteger);

    ASSERT_EQ(RT.count, kEarlierRoots + c.roots.size());
    for (std::size_t i = 0; i < c.roots.size(); ++i) {
      const Root& root = RT.roots[kEarlierRoots + 1 + i];
      EXPECT_EQ(root.re, c.roots[i]) << "root " << i;
      // -p is negated as an integer, so p = 0 gives +0 twice.
      EXPECT_EQ(std::signbit(root.re), std::signbit(c.roots[i])) << "root " << i;
      EXPECT_EQ(root.im, 0) << "root " << i;
      EXPECT_EQ(root.method, Method::kInteger) << "root " << i;
    }
    ASSERT_EQ(P.degree + 1u, c.remaining.size());
    for (int i = 0; i <= P.degree; ++i) {
      EXPECT_EQ(P.coef[i], c.remaining[P.degree - i]) << "coef " << i;
    }
  }
}

// The operation as it reads: p/q, then -p/q on what the first test left.
void PlainTryRationalCandidate(WorkingSolve& work, std::int32_t p, std::int32_t q) {
  TryRealRoot(work, static_cast<long double>(p) / q, Method::kRational);
  TryRealRoot(work, static_cast<long double>(-static_cast<std::int64_t>(p)) / q,
              Method::kRational);
}

TEST(TryRationalCandidateTest, SameAsTestingOneValueAfterTheOther) {
  Draws draw(20240613);
  for (int trial = 0; trial < 3000; ++trial) {
    // A product of factors q·x - p, some repeated, some with both signs, times a random tail,
    // offered its own roots, their negatives and near misses.
    Polynomial P{};
    P.degree = 0;
    P.coef[0] = 1;
    const int factors = draw(0, 6);
    std::vector<std::pair<int, int>> roots;
    for (int f = 0; f < factors; ++f) {
      const int p = draw(0, 12);
      const int q = draw(1, 6);
      const int sign = draw(0, 1) == 0 ? 1 : -1;
      for (int copy = draw(1, 2); copy > 0 && P.degree < kMaxDegree; --copy) {
        for (int i = P.degree + 1; i >= 0; --i) {
          P.coef[i] = (i > 0 ? q * P.coef[i - 1] : 0) - (i <= P.degree ? sign * p * P.coef[i] : 0);
        }
        ++P.degree;
      }
      roots.emplace_back(p, q);
    }
    for (int extra = draw(0, 3); extra > 0 && P.degree < kMaxDegree; --extra) {
      const long double c = draw(-9, 9);
      for (int i = P.degree + 1; i >= 0; --i) {
        P.coef[i] = (i > 0 ? P.coef[i - 1] : 0) + (i <= P.degree ? c * P.coef[i] : 0);
      }
      ++P.degree;
    }
    const std::pair<int, int> candidate = !roots.empty() && draw(0, 3) > 0
                                              ? roots[draw.Below(roots.size())]
                                              : std::make_pair(draw(0, 40), draw(1, 8));
    const int p = candidate.first;
    const int q = candidate.second;
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", p/q = " << p << "/" << q);
    // Now and then the table has room for one root only.
    RootTable before{};
    before.count = static_cast<std::uint8_t>(draw(0, 2) == 0 ? 29 : 0);
    ASSERT_TRUE(SameAsPlain(
        P, before,
        [p, q](WorkingSolve& work) { TryRationalCandidate(work, p, q, Method::kRational); },
        [p, q](WorkingSolve& work) { PlainTryRationalCandidate(work, p, q); }));
  }
}

}  // namespace
}  // namespace tornal
