// The high-degree answer against the isolation on random, Wilkinson-type and cyclotomic
// equations, and its stages on hand-built cases.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "high_degree/aberth_sweeps.h"
#include "high_degree/disc_groups.h"
#include "high_degree/high_degree.h"
#include "high_degree/newton_polygon_starts.h"
#include "high_degree/weierstrass_radii.h"
#include "tests/high_degree_reference.h"

namespace tornal {
namespace {

// ∏ (x − k) for k = 1..n, each coefficient rounded to long double on the way.
std::vector<long double> WilkinsonType(int n) {
  std::vector<long double> c{1};
  for (int k = 1; k <= n; ++k) {
    std::vector<long double> next(c.size() + 1, 0);
    for (std::size_t i = 0; i < c.size(); ++i) {
      next[i + 1] += c[i];
      next[i] -= k * c[i];
    }
    c = next;
  }
  return c;
}

// A pair stands as an upper value followed by its exact conjugate with the same radius.
void ExpectExactPairs(const HighDegreeAnswer& answer) {
  for (std::size_t i = 0; i < answer.roots.size(); ++i) {
    const HighDegreeRoot& r = answer.roots[i];
    if (r.im <= 0) continue;
    ASSERT_LT(i + 1, answer.roots.size());
    const HighDegreeRoot& m = answer.roots[i + 1];
    EXPECT_TRUE(m.re == r.re && m.im == -r.im && m.radius == r.radius) << i;
  }
}

TEST(AnswerHighDegreeTest, DiscsHoldTheIsolationsRoots) {
  struct Case {
    const char* name;
    std::vector<long double> coef;
  };
  const Case cases[] = {
      {"random 50", RandomCoefficients(50, 50)},
      {"random 100", RandomCoefficients(100, 100)},
      // Ill-conditioned: the rounded coefficients move the roots from 20 on into pairs.
      {"Wilkinson-type 60", WilkinsonType(60)},
      // Three exact zeros taken out.
      {"zeros",
       [] {
         std::vector<long double> c = RandomCoefficients(40, 7);
         c[0] = c[1] = c[2] = 0;
         return c;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HighDegreeAnswer answer = AnswerHighDegree(c.coef);
    ASSERT_EQ(answer.roots.size(), c.coef.size() - 1);
    ExpectExactPairs(answer);
    ExpectDiscsHoldTheRoots(answer, ReferenceRoots(c.coef));
  }
}

TEST(AnswerHighDegreeTest, RandomEquationsSettleWithLoneDiscs) {
  for (const int degree : {50, 100, 1000}) {
    SCOPED_TRACE(degree);
    const HighDegreeAnswer answer = AnswerHighDegree(RandomCoefficients(degree, degree));
    EXPECT_TRUE(answer.settled);
    for (const HighDegreeRoot& r : answer.roots) {
      EXPECT_EQ(r.multiplicity, 1);
      EXPECT_LT(r.radius, 1e-10L * std::hypot(r.re, r.im));
    }
    ExpectExactPairs(answer);
  }
}

// x^1000 − 1: every disc holds its root of unity, the pairs are exact conjugates, ±1 real.
TEST(AnswerHighDegreeTest, RootsOfUnity) {
  const int n = 1000;
  std::vector<long double> c(n + 1, 0);
  c[0] = -1;
  c[n] = 1;
  const HighDegreeAnswer answer = AnswerHighDegree(c);
  EXPECT_TRUE(answer.settled);
  ExpectExactPairs(answer);
  std::vector<bool> seen(n, false);
  int real = 0;
  for (const HighDegreeRoot& r : answer.roots) {
    const long double turn = std::atan2(r.im, r.re) * n / (2 * 3.14159265358979323846264L);
    const long k = std::lround(turn);
    const long double angle = 2 * 3.14159265358979323846264L * k / n;
    // cos and sin of the angle are within an ulp or two of the root.
    EXPECT_LE(std::hypot(r.re - std::cos(angle), r.im - std::sin(angle)), r.radius + 1e-18L);
    EXPECT_EQ(r.multiplicity, 1);
    seen[(k + n) % n] = true;
    real += r.im == 0;
  }
  EXPECT_EQ(real, 2);
  for (int k = 0; k < n; ++k) EXPECT_TRUE(seen[k]) << k;
}

TEST(AnswerHighDegreeTest, ComponentsOfHandBuiltDiscs) {
  const long double inf = INFINITY;
  struct Case {
    const char* name;
    std::vector<Disc> discs;
    std::vector<int> sizes;
  };
  const Case cases[] = {
      {"apart", {{{0, 0}, 0.4L}, {{1, 0}, 0.4L}, {{0, 1}, 0.4L}}, {1, 1, 1}},
      {"a chain joins its ends", {{{0, 0}, 0.6L}, {{1, 0}, 0.6L}, {{2, 0}, 0.6L}}, {3, 3, 3}},
      // Touching discs are not proven apart.
      {"touching", {{{0, 0}, 0.5L}, {{1, 0}, 0.5L}}, {2, 2}},
      {"same shadow, apart above it", {{{0, 0}, 0.1L}, {{0, 1}, 0.1L}}, {1, 1}},
      {"an unbounded disc meets all", {{{5, 5}, inf}, {{0, 0}, 0}, {{9, 0}, 0}}, {3, 3, 3}},
      {"exact zeros together", {{{0, 0}, 0}, {{0, 0}, 0}, {{1, 0}, 0.1L}}, {2, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ComponentSizes(c.discs), c.sizes);
  }
}

// The circles of the Newton polygon: x^2 − 2^40 has its roots on the circle of radius 2^20,
// and 2^-60·x^3 + x + 1 one root near -1 and two of modulus about 2^30.
TEST(AnswerHighDegreeTest, StartsOnTheNewtonPolygonsCircles) {
  struct Case {
    std::vector<long double> coef;
    std::vector<long double> moduli;
  };
  const Case cases[] = {
      {{-0x1p40L, 0, 1}, {0x1p20L, 0x1p20L}},
      {{1, 1, 0, 0x1p-60L}, {1, 0x1p30L, 0x1p30L}},
  };
  for (const Case& c : cases) {
    const std::vector<Value> z = NewtonPolygonStarts(c.coef);
    ASSERT_EQ(z.size(), c.moduli.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
      EXPECT_NEAR(std::hypot(z[i].re, z[i].im) / c.moduli[i], 1, 1e-15) << i;
      EXPECT_NE(z[i].im, 0);
    }
  }
}

// An upper value stands for itself and its conjugate, which enters its own row once: in the
// Aberth sum of the polish and in the product of the radius.
TEST(AnswerHighDegreeTest, OwnConjugateEntersItsRowOnce) {
  using C = std::complex<long double>;
  // (x − 1)(x² + 4), the values near 1 and 2i.
  const std::vector<long double> c{-4, 4, -1, 1};
  const auto P = [](C x) { return ((x - 1.0L) * x + 4.0L) * x - 4.0L; };
  const C r{1.001L, 0};
  const C u{1e-4L, 2.0001L};
  const C all[] = {r, u, std::conj(u)};
  const std::vector<long double> radii = WeierstrassRadii(c, {{r.real(), 0}, {u.real(), u.imag()}});
  for (int i = 0; i < 2; ++i) {
    C product = 1;
    for (int j = 0; j < 3; ++j) {
      if (j != i) product *= all[i] - all[j];
    }
    const long double bound = 3 * std::abs(P(all[i]) / product);
    EXPECT_GE(radii[i], bound) << i;
    EXPECT_LE(radii[i], bound * (1 + 1e-12L)) << i;
  }
  // x² + 4 from near 2i: one step as the whole set {z, z̄} gives it.
  const std::vector<long double> pair{4, 0, 1};
  std::vector<Value> halves{{u.real(), u.imag()}};
  PolishHalves(pair, halves, 1);
  const C N = (u * u + 4.0L) / (2.0L * u);
  const C next = u - N / (1.0L - N / (u - std::conj(u)));
  EXPECT_LE(std::abs(C(halves[0].re, halves[0].im) - next), 1e-17L);
}

}  // namespace
}  // namespace tornal
