#include "engine/gauss_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/effort_settings.h"
#include "engine/engine.h"
#include "engine/integer_arithmetic.h"
#include "engine/integer_polynomial.h"
#include "engine/integerize_coefficients.h"
#include "engine/rational_root_search.h"
#include "engine/try_quadratic_factor.h"
#include "tests/polynomial_of.h"
#include "tests/same_bits.h"

namespace tornal {
namespace {

using Coefficients = std::vector<long double>;  // decreasing powers, as they are typed

Coefficients Times(const Coefficients& a, const Coefficients& b) {
  Coefficients product(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
  }
  return product;
}

Coefficients Product(std::initializer_list<Coefficients> factors) {
  Coefficients product = {1};
  for (const Coefficients& f : factors) product = Times(product, f);
  return product;
}

struct Pair {
  long double re, im;
};

struct Case {
  const char* name;
  Coefficients P;
  std::int32_t gaussLimit;
  std::vector<Pair> roots;  // appended, in order, all tagged kGauss
  Coefficients after;       // P afterwards
  bool tryAgain;
};

TEST(GaussSearchTest, FindsGaussianIntegerPairsInEnumerationOrder) {
  const Coefficients x3minus2 = {1, 0, 0, -2};
  const Coefficients zeroConstant = {1, 0, 1, 0};
  const Coefficients hugeSum = {1, 2147483647, 0, 1};
  const Coefficients notIntegral = {1, 0, 0.5L, 3e9L};
  const Coefficients farImaginary = Product({{1, 0, 3600}, {1, 1, 1}});
  // 4e8·(x² + 1)(x² + 4)(x² - 1)²(x⁴ + 1): after x² + 1 is divided out a coefficient of
  // -2.8e9 is left, so the pass ends before it reaches x² + 4.
  const Coefficients oversizedQuotient =
      Times({4e8L}, Product({{1, 0, 1}, {1, 0, 4}, {1, 0, -1}, {1, 0, -1}, {1, 0, 0, 0, 1}}));
  const Case cases[] = {
      // Family 1, pure imaginary pairs, in increasing m.
      {"(x² + 1)(x² + 4)", {1, 0, 5, 0, 4}, 50, {{0, 1}, {0, -1}, {0, 2}, {0, -2}}, {1}, true},
      // Family 2: A (r = a), B (r = -a), C (r = b), D (r = -b).
      {"x⁴ + 4: A then B", {1, 0, 0, 0, 4}, 50, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}, {1}, true},
      {"family 1 then B",
       Product({{1, 0, 4}, {1, 2, 5}}),
       50,
       {{0, 2}, {0, -2}, {-1, 2}, {-1, -2}},
       {1},
       true},
      {"A then C",
       Product({{1, -2, 5}, {1, -6, 10}}),
       50,
       {{1, 2}, {1, -2}, {3, 1}, {3, -1}},
       {1},
       true},
      {"D", Product({{1, 6, 10}, {1, 1}}), 50, {{-3, 1}, {-3, -1}}, {1, 1}, true},
      {"non-Gaussian factor left",
       Product({{1, -4, 13}, {1, 2, 5}, {3, 1, 7}}),
       50,
       {{-1, 2}, {-1, -2}, {2, 3}, {2, -3}},
       {3, 1, 7},
       true},
      // The degree falling below 2 ends the pass at once.
      {"degree 1 left", {1, 1, 1, 1}, 50, {{0, 1}, {0, -1}}, {1, 1}, true},
      // A repeated factor: family 1 is not retried; D repeats B and takes the second copy.
      {"(x² + 1)²", {1, 0, 2, 0, 1}, 50, {{0, 1}, {0, -1}}, {1, 0, 1}, true},
      {"(x² + 2x + 2)²",
       Product({{1, 2, 2}, {1, 2, 2}}),
       50,
       {{-1, 1}, {-1, -1}, {-1, 1}, {-1, -1}},
       {1},
       true},
      // The cap: m = 60 lies beyond 50.
      {"60i at limit 50", farImaginary, 50, {}, farImaginary, false},
      {"60i at limit 200", farImaginary, 200, {{0, 60}, {0, -60}}, {1, 1, 1}, true},
      // (x² - 4x + 5)(x² + 450000000x + 400000000): L[1] + 2r·d = 2250000000 does not fit
      // 32 bits; the screens must not wrap.
      {"screens beyond 32 bits",
       Product({{1, -4, 5}, {1, 450000000, 400000000}}),
       50,
       {{2, 1}, {2, -1}},
       {1, 450000000, 400000000},
       true},
      {"quotient beyond 32 bits",
       oversizedQuotient,
       50,
       {{0, 1}, {0, -1}},
       Times({4e8L}, Product({{1, 0, 4}, {1, 0, -1}, {1, 0, -1}, {1, 0, 0, 0, 1}})),
       true},
      // Rescaled first: 0.5x⁴ + 2 becomes x⁴ + 4.
      {"rescaled", {0.5L, 0, 0, 0, 2}, 50, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}, {1}, true},
      // Nothing found or nothing to work on.
      {"x³ - 2", x3minus2, 50, {}, x3minus2, false},
      {"constant term 0", zeroConstant, 200, {}, zeroConstant, false},
      {"value at 1 beyond 32 bits", hugeSum, 50, {}, hugeSum, false},
      {"not integral", notIntegral, 50, {}, notIntegral, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RootTable RT{};
    RT.count = 1;
    WorkingSolve work{PolynomialOf(c.P), RT};
    const Polynomial& P = work.P;
    RemainderIntegers remainder;
    EXPECT_EQ(GaussSearch(work, c.gaussLimit, remainder), c.tryAgain);
    ASSERT_EQ(RT.count, 1 + c.roots.size());
    for (std::size_t i = 0; i < c.roots.size(); ++i) {
      const Root& root = RT.roots[2 + i];
      EXPECT_EQ(root.re, c.roots[i].re) << "root " << i;
      EXPECT_EQ(root.im, c.roots[i].im) << "root " << i;
      EXPECT_EQ(root.method, Method::kGauss) << "root " << i;
    }
    const Polynomial after = PolynomialOf(c.after);
    ASSERT_EQ(P.degree, after.degree);
    for (int i = 0; i <= P.degree; ++i) EXPECT_EQ(P.coef[i], after.coef[i]) << "coef " << i;
  }
}

// The pass as it reads: every candidate through its screens, each bound worked out where it
// is used. run() is false once the pass has ended early.
struct PlainGaussPass {
  WorkingSolve& work;
  IntegerPolynomial L{};
  std::int64_t S = 0;

  std::int32_t RootOfConstant() const {
    return Trunc(std::sqrt(std::fabs(static_cast<long double>(L.coef[0]))));
  }

  bool Offer(std::int64_t r, std::int64_t c, std::int64_t v) {
    if (!TryQuadraticFactor(work, static_cast<long double>(-2 * r), static_cast<long double>(c),
                            Method::kGauss)) {
      return true;
    }
    const Polynomial& P = work.P;
    if (P.degree < 2) return false;
    for (int k = 0; k <= P.degree; ++k) {
      const long double rounded = Round(P.coef[k]);
      if (!(std::fabs(rounded) <= kLargestInt32)) return false;
      L.coef[k] = static_cast<std::int32_t>(rounded);
    }
    S /= v;
    return true;
  }

  bool Complex(std::int64_t r, std::int64_t c) {
    const std::int64_t l0 = L.coef[0];
    const std::int64_t v = c + 1 - 2 * r;
    if (l0 % c != 0 || (L.coef[1] + 2 * r * (l0 / c)) % c != 0 || S % v != 0) return true;
    return Offer(r, c, v);
  }

  bool Run(std::int32_t gaussLimit) {
    const std::int32_t m1 = std::min<std::int32_t>(
        gaussLimit, static_cast<std::int32_t>(
                        Round(std::sqrt(std::fabs(static_cast<long double>(L.coef[0]))))));
    for (std::int64_t m = 1; m <= m1; ++m) {
      if (L.coef[0] % m == 0 && S % (m * m + 1) == 0 && !Offer(0, m * m, m * m + 1)) return false;
    }
    const std::int32_t m2 = std::min<std::int32_t>(
        gaussLimit, Trunc(std::sqrt(std::fabs(static_cast<long double>(L.coef[0])) / 2)) + 1);
    for (std::int64_t a = 1; a <= m2; ++a) {
      const std::int32_t m3 = std::min<std::int32_t>(gaussLimit, RootOfConstant());
      for (std::int64_t b = 1; b <= m3; ++b) {
        const std::int64_t c = a * a + b * b;
        if (!Complex(a, c) || !Complex(-a, c)) return false;
        if (b <= RootOfConstant() / 2) continue;
        if (!Complex(b, c) || !Complex(-b, c)) return false;
      }
    }
    return true;
  }
};

bool PlainGaussSearch(WorkingSolve& work, std::int32_t gaussLimit) {
  const std::optional<IntegerPolynomial> integers = IntegerizeCoefficients(work.P);
  if (!integers) return false;
  PlainGaussPass pass{work, *integers};
  long double sum = 0;
  for (int k = 0; k <= work.P.degree; ++k) sum = sum + pass.L.coef[k];
  if (!(std::fabs(sum) <= kLargestInt32)) return false;
  pass.S = Trunc(sum);
  const std::uint8_t startCount = work.RT.count;
  return !pass.Run(gaussLimit) || work.RT.count != startCount;
}

TEST(GaussSearchTest, SameAsThePlainPass) {
  Draws draw(20240616);
  for (int trial = 0; trial < 300; ++trial) {
    // Gaussian pairs, some repeated and some far out, times a random integer tail whose
    // constant term has many divisors that are sums of two squares.
    Coefficients P = {1};
    for (int pair = draw(0, 5); pair > 0; --pair) {
      const long double r = draw(0, 4) == 0 ? draw(-150, 150) : draw(-6, 6);
      const long double sq = draw(0, 4) == 0 ? draw(1, 150) : draw(1, 6);
      for (int copy = draw(1, 3); copy > 0 && P.size() < 20; --copy) {
        P = Times(P, {1, -2 * r, r * r + sq * sq});
      }
    }
    const long double constants[] = {1,   2,   5,    10,   65,
                                     130, 325, 1105, 5525, static_cast<long double>(draw(-99, 99))};
    Coefficients tail = {static_cast<long double>(draw(1, 3))};
    for (int t = draw(0, 4); t > 0; --t) tail.push_back(draw(-30, 30));
    tail.push_back(constants[draw.Below(10)]);
    P = Times(P, tail);
    if (P.size() < 3) P = Times(P, {1, 0, 1});
    Polynomial poly = PolynomialOf(P);
    if (draw(0, 9) == 0) {
      for (int i = 0; i <= poly.degree; ++i) poly.coef[i] /= 4;
    }
    const std::int32_t gaussLimit =
        draw(0, 1) == 0 ? kLowEffort.gaussLimit : kHighEffort.gaussLimit;
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    ASSERT_TRUE(SameAsPlain(
        poly, RootTable{},
        [gaussLimit](WorkingSolve& work) {
          RemainderIntegers remainder;
          return GaussSearch(work, gaussLimit, remainder);
        },
        [gaussLimit](WorkingSolve& work) { return PlainGaussSearch(work, gaussLimit); }));
    // After the rational search, as the cascade runs them: the integers it made, kept where
    // it found nothing, against the plain pass making its own.
    const std::int32_t rationalLimit = kHighEffort.rationalLimit;
    ASSERT_TRUE(SameAsPlain(
        poly, RootTable{},
        [gaussLimit, rationalLimit](WorkingSolve& work) {
          RemainderIntegers remainder;
          if (RationalRootSearch(work, rationalLimit, remainder)) return true;
          return GaussSearch(work, gaussLimit, remainder);
        },
        [gaussLimit, rationalLimit](WorkingSolve& work) {
          RemainderIntegers remainder;
          if (RationalRootSearch(work, rationalLimit, remainder)) return true;
          return PlainGaussSearch(work, gaussLimit);
        }));
  }
}

}  // namespace
}  // namespace tornal
