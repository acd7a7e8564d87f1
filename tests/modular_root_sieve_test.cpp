// The sieve and the skips it allows must never rule out a root the searches would find: exact
// roots against an exhaustive search, and the searches themselves wherever a skip is allowed.
#include "engine/modular_root_sieve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/effort_settings.h"
#include "engine/gauss_search.h"
#include "engine/integer_polynomial.h"
#include "engine/integer_root_scan.h"
#include "engine/integerize_coefficients.h"
#include "engine/rational_root_search.h"
#include "engine/ruled_out_searches.h"
#include "tests/polynomial_of.h"
#include "tests/same_bits.h"

namespace tornal {
namespace {

using Coefficients = std::vector<std::int64_t>;  // increasing powers

Coefficients Times(const Coefficients& a, const Coefficients& b) {
  Coefficients product(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
  }
  return product;
}

IntegerPolynomial IntegersOf(const Coefficients& c) {
  IntegerPolynomial L{};
  L.degree = static_cast<std::uint8_t>(c.size() - 1);
  for (std::size_t i = 0; i < c.size(); ++i) L.coef[i] = static_cast<std::int32_t>(c[i]);
  return L;
}

Polynomial PolynomialOfIntegers(const Coefficients& c) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(c.size() - 1);
  for (std::size_t i = 0; i < c.size(); ++i) P.coef[i] = static_cast<long double>(c[i]);
  return P;
}

// q^n·P(p/q), exact for the small cases here.
__int128 ScaledValue(const Coefficients& c, std::int64_t p, std::int64_t q) {
  __int128 value = 0;
  __int128 qPower = 1;
  for (std::size_t i = c.size(); i-- > 0;) {
    value = value * p + c[i] * qPower;
    qPower *= q;
  }
  return value;
}

// The remainder of P by x² - 2r·x + (r² + s²), zero when r ± s·i are roots.
bool HasGaussianRoot(const Coefficients& c, std::int64_t r, std::int64_t s) {
  __int128 re = 0;
  __int128 im = 0;
  for (std::size_t i = c.size(); i-- > 0;) {
    const __int128 nextRe = re * r - im * s + c[i];
    im = re * s + im * r;
    re = nextRe;
  }
  return re == 0 && im == 0;
}

struct Truth {
  bool rationalRoot;
  bool gaussianRoot;
};

// Every root p/q has p | c0 and q | cn; every r + s·i has r² + s² | c0. Requires c0 != 0.
Truth ExhaustiveTruth(const Coefficients& c) {
  const std::int64_t a0 = std::llabs(c.front());
  const std::int64_t an = std::llabs(c.back());
  Truth truth{false, false};
  for (std::int64_t p = 1; p <= a0; ++p) {
    for (std::int64_t q = 1; q <= an && a0 % p == 0; ++q) {
      if (an % q != 0) continue;
      truth.rationalRoot =
          truth.rationalRoot || ScaledValue(c, p, q) == 0 || ScaledValue(c, -p, q) == 0;
    }
  }
  for (std::int64_t r = -a0; r * r <= a0; ++r) {
    for (std::int64_t s = 1; r * r + s * s <= a0; ++s) {
      truth.gaussianRoot = truth.gaussianRoot || HasGaussianRoot(c, r, s);
    }
  }
  return truth;
}

TEST(ModularRootSieveTest, NamedCases) {
  struct Case {
    const char* name;
    Coefficients P;
    bool noRationalRoot;
    bool noGaussianRoot;
  };
  const Coefficients cofactor = {7, 1, 0, 1};  // x³ + x + 7
  const Case cases[] = {
      {"no root mod 2", {1, 0, 1, 0, 0, 1}, true, true},
      {"(3x - 2)(x² + 4)(x + 5)", Times(Times({-2, 3}, {4, 0, 1}), {5, 1}), false, false},
      // x² + x + 2 has no root mod 3, which divides the lead: 3 must not tell.
      {"3 | lead", Times({-1, 3}, {2, 1, 1}), false, false},
      // x² + 2 has no root mod 5, which tells of Gaussian roots though it divides the lead;
      // 3 tells of rational ones.
      {"5 | lead", {2, 0, 1, 0, 5}, true, true},
      {"zero constant term", Times({0, 1}, cofactor), false, false},
  };
  for (const Case& c : cases) {
    const ModularVerdict verdict = SieveModSmallPrimes(IntegersOf(c.P), true, true);
    EXPECT_EQ(verdict.noRationalRoot, c.noRationalRoot) << c.name;
    EXPECT_EQ(verdict.noGaussianRoot, c.noGaussianRoot) << c.name;
  }
}

// Random cofactors times factors with the roots the sieve must keep: never a root ruled out,
// and most random lines without roots ruled out.
TEST(ModularRootSieveTest, NeverRulesOutAnExactRoot) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> coefficient(-12, 12);
  std::uniform_int_distribution<int> small(1, 6);
  int ruledOut = 0;
  int withoutRoots = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    Coefficients P = {0};
    while (P.front() == 0 || P.back() == 0) {
      P.assign(3 + trial % 4, 0);
      for (std::int64_t& c : P) c = coefficient(random);
    }
    if (trial % 3 == 1) P = Times(P, {-small(random), small(random)});
    if (trial % 3 == 2) {
      const std::int64_t r = small(random) - 3;
      const std::int64_t s = small(random) % 3 + 1;
      P = Times(P, {r * r + s * s, -2 * r, 1});
    }
    const Truth truth = ExhaustiveTruth(P);
    const ModularVerdict verdict = SieveModSmallPrimes(IntegersOf(P), true, true);
    ASSERT_FALSE(truth.rationalRoot && verdict.noRationalRoot) << "trial " << trial;
    ASSERT_FALSE(truth.gaussianRoot && verdict.noGaussianRoot) << "trial " << trial;
    if (!truth.rationalRoot && !truth.gaussianRoot) {
      ++withoutRoots;
      ruledOut += verdict.noRationalRoot && verdict.noGaussianRoot ? 1 : 0;
    }
  }
  EXPECT_GT(ruledOut, withoutRoots / 3);
}

// Whether P has no root modulo p, by plain evaluation at every residue.
bool NoRootMod(const IntegerPolynomial& L, std::int64_t p) {
  for (std::int64_t x = 0; x < p; ++x) {
    std::int64_t value = 0;
    for (int i = L.degree; i >= 0; --i) value = (value * x + L.coef[i]) % p;
    if (value == 0) return false;
  }
  return true;
}

// The sieve's packed lanes, halved residues and deferred reductions against plain evaluation,
// prime by prime, over every degree and coefficients up to the full 32 bits: the verdict is
// exactly whether some prime that tells of the kind leaves L without a root.
TEST(ModularRootSieveTest, AgreesWithPlainEvaluation) {
  const std::int64_t primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
  std::mt19937_64 random(91);
  for (int trial = 0; trial < 6000; ++trial) {
    IntegerPolynomial L{};
    L.degree = static_cast<std::uint8_t>(1 + trial % kMaxDegree);
    const std::int64_t range = trial % 3 == 0 ? 50 : trial % 3 == 1 ? 100000 : 2147483647;
    for (int i = 0; i <= L.degree; ++i) {
      L.coef[i] =
          static_cast<std::int32_t>(static_cast<std::int64_t>(random() % (2 * range + 1)) - range);
    }
    if (L.coef[L.degree] == 0) L.coef[L.degree] = 1;
    bool noRational = false;
    bool noGaussian = false;
    for (const std::int64_t p : primes) {
      if (!NoRootMod(L, p)) continue;
      noRational = noRational || L.coef[L.degree] % p != 0;
      noGaussian = noGaussian || p % 4 != 3;
    }
    for (const bool rational : {false, true}) {
      for (const bool gaussian : {false, true}) {
        const ModularVerdict verdict = SieveModSmallPrimes(L, rational, gaussian);
        ASSERT_EQ(verdict.noRationalRoot, rational && noRational) << "trial " << trial;
        ASSERT_EQ(verdict.noGaussianRoot, gaussian && noGaussian) << "trial " << trial;
      }
    }
  }
}

// Runs the scan, the rational and the Gauss search as the cascade does, on a copy.
struct SearchRun {
  Polynomial after;
  int rootsFromRational;
  int rootsFromGauss;
};

SearchRun RunSearches(const Polynomial& P, const EffortSettings& settings) {
  RootTable RT{};
  WorkingSolve work{P, RT};
  RemainderIntegers remainder(IntegerRootScan(work, settings.integerScanLimit));
  RationalRootSearch(work, settings.rationalLimit, remainder);
  const int rational = RT.count;
  GaussSearch(work, settings.gaussLimit, remainder);
  return SearchRun{work.P, rational, RT.count - rational};
}

// Wherever a search is ruled out, running it finds nothing and leaves the remainder as it was.
TEST(RuledOutSearchesTest, RuledOutSearchesFindNothing) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coefficient(-100, 100);
  int skipped = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    Coefficients P(6 + trial % 8);
    for (std::int64_t& c : P) c = coefficient(random);
    if (P.back() == 0) P.back() = 1;
    if (trial % 4 == 1) P = Times(P, {coefficient(random) | 1, 1});
    if (trial % 4 == 2) P = Times(P, {4, 0, 1});
    for (const Effort effort : {Effort::kLow, Effort::kHigh}) {
      const EffortSettings settings = ChooseEffortSettings(effort);
      const Polynomial equation = PolynomialOfIntegers(P);
      RootTable RT{};
      const WorkingSolve work{equation, RT};
      RuledOutSearches ruledOut(settings.integerScanLimit);
      const bool rational = ruledOut.Rational(work);
      const bool gauss = ruledOut.Gauss(work);
      const SearchRun run = RunSearches(equation, settings);
      if (rational) {
        EXPECT_EQ(run.rootsFromRational, 0) << "trial " << trial;
      }
      if (gauss && run.rootsFromRational == 0) {
        EXPECT_EQ(run.rootsFromGauss, 0) << "trial " << trial;
      }
      if (rational && gauss) {
        EXPECT_TRUE(SameBits(run.after, equation)) << "trial " << trial;
      }
      skipped += rational && gauss ? 1 : 0;
    }
  }
  EXPECT_GT(skipped, 400);
}

TEST(RuledOutSearchesTest, KeepsTheSearchesWhereTheirTestsCouldPassANonRoot) {
  struct Case {
    const char* name;
    Polynomial P;
  };
  const Case cases[] = {
      // No root mod 3, yet P(1/100) = 1e-18 would pass the candidate test.
      {"a value within the tolerance", PolynomialOf({100, 0, 0, 0, 0, 0, 0, 0, 0, 100, -1})},
      {"not integers", PolynomialOf({1, 0, 1, 0, 0, 1.5L})},
      {"beyond 32 bits", PolynomialOf({1, 0, 1, 0, 0, 0x1p33L + 1})},
      // The scan's values are exact only below 2^64.
      {"large integer candidates", PolynomialOf({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 127})},
  };
  for (const Case& c : cases) {
    RootTable RT{};
    const WorkingSolve work{c.P, RT};
    RuledOutSearches ruledOut(kHighEffort.integerScanLimit);
    EXPECT_FALSE(ruledOut.Rational(work)) << c.name;
  }
}

}  // namespace
}  // namespace tornal
