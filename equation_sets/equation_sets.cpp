// The benchmark sets. Constructed sets multiply out their factors in long double, which is exact
// for the integer sets (their coefficients are kept within 32 bits); a draw whose product would
// leave that range is dropped and drawn again.
#include "equation_sets/equation_sets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "engine/integer_arithmetic.h"
#include "equation_sets/draws.h"
#include "equation_sets/worst_cases.h"

namespace tornal {
namespace bench {
namespace {

constexpr int kConstructedSetSize = 100;
// Draws per wanted equation before a constructed set stops trying to fill itself.
constexpr int kAttemptsPerEquation = 100;
// Primes just below the multiplier search's bound of one million: a coefficient n + k/p needs
// the multiplier p itself, the longest search that still succeeds.
constexpr int kMultiplierBound = 1000000;
constexpr int kPrimesNeeded = kCoefficientSlots;

Polynomial One() {
  Polynomial P{};
  P.degree = 0;
  P.coef[0] = 1;
  return P;
}

// P := P·f, with f[0..fDegree] lowest power first. False, with P unchanged, past degree 30.
bool Multiply(Polynomial& P, const long double* f, int fDegree) {
  if (P.degree + fDegree > kMaxDegree) return false;
  long double product[kCoefficientSlots] = {};
  for (int i = 0; i <= P.degree; ++i) {
    for (int j = 0; j <= fDegree; ++j) product[i + j] += P.coef[i] * f[j];
  }
  P.degree = static_cast<std::uint8_t>(P.degree + fDegree);
  for (int i = 0; i <= P.degree; ++i) P.coef[i] = product[i];
  return true;
}

// P := P·(a·x + b).
bool MultiplyLinear(Polynomial& P, long double a, long double b) {
  const long double f[] = {b, a};
  return Multiply(P, f, 1);
}

// P := P·(x² + b·x + c)^times.
bool MultiplyMonicQuadratic(Polynomial& P, long double b, long double c, int times) {
  const long double f[] = {c, b, 1};
  bool fits = true;
  for (int t = 0; t < times; ++t) fits = fits && Multiply(P, f, 2);
  return fits;
}

long double ValueAt(const Polynomial& P, long double x) {
  long double value = 0;
  for (int i = P.degree; i >= 0; --i) value = value * x + P.coef[i];
  return value;
}

// The exact searches work on 32-bit integers: every coefficient and the values at 1 and -1
// (which the rational and Gauss searches keep as integers) must fit.
bool FitsInteger32(const Polynomial& P) {
  for (int i = 0; i <= P.degree; ++i) {
    if (std::fabs(P.coef[i]) > kLargestInt32) return false;
  }
  return std::fabs(ValueAt(P, 1)) <= kLargestInt32 && std::fabs(ValueAt(P, -1)) <= kLargestInt32;
}

int Sign(Draws& draws) { return draws.Below(2) == 0 ? 1 : -1; }

// A leading coefficient as the random mode draws it, given that it is nonzero: the sign draw,
// then a magnitude uniform in 1..99 (the same law as drawing again until nonzero).
int LeadingCoefficient(Draws& draws) {
  const int sign = draws.Below(10) % 2 == 1 ? -1 : 1;
  return sign * draws.Between(1, 99);
}

// Roots up to this size keep most products of `degree` linear factors within 32 bits.
int RootRange(int degree, int cap) {
  const int range = static_cast<int>(std::pow(2.0, 28.0 / degree));
  return std::clamp(range, 2, cap);
}

// Fills a set with equations from build(draws, P), P starting as the constant 1. build returns
// false for a draw it cannot use.
template <typename Build>
EquationSet Fill(const char* name, std::uint64_t seed, bool integerCoefficients, Build build) {
  EquationSet set{name, {}};
  Draws draws(seed);
  for (int attempt = 0; attempt < kConstructedSetSize * kAttemptsPerEquation &&
                        static_cast<int>(set.equations.size()) < kConstructedSetSize;
       ++attempt) {
    Polynomial P = One();
    if (!build(draws, P)) continue;
    if (integerCoefficients && !FitsInteger32(P)) continue;
    set.equations.push_back(P);
  }
  return set;
}

// A worst case that no longer tests what it was built for is a fault of this file.
void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "benchmark set broken: %s\n", what);
  std::abort();
}

// Monic, with random-mode coefficients in the middle, the given constant term, and the
// coefficient of x chosen so that the value at 1 is valueAtOne. Requires: degree >= 2.
Polynomial Tail(Draws& draws, int degree, long double constant, long double valueAtOne) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(degree);
  P.coef[degree] = 1;
  P.coef[0] = constant;
  for (int i = 2; i < degree; ++i) P.coef[i] = draws.RandomModeCoefficient();
  long double others = 0;
  for (int i = 0; i <= degree; ++i) {
    if (i != 1) others += P.coef[i];
  }
  P.coef[1] = valueAtOne - others;
  return P;
}

// Monic with random-mode coefficients below the leading one.
Polynomial RandomTail(Draws& draws, int degree) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(degree);
  P.coef[degree] = 1;
  for (int i = degree - 1; i >= 0; --i) P.coef[i] = draws.RandomModeCoefficient();
  return P;
}

bool MultiplyBy(Polynomial& P, const Polynomial& factor) {
  return Multiply(P, factor.coef, factor.degree);
}

// Constant term a0 and leading coefficient an with many divisors, and the values at 1 and -1
// set to t1 and t2 through the coefficients of x and x²: the rational search walks every pair
// of divisors and many pass its screens. Requires: degree >= 3, t1 + t2 even.
Polynomial ManyDivisors(Draws& draws, int degree, long double a0, long double an, long double t1,
                        long double t2) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(degree);
  P.coef[0] = a0;
  P.coef[degree] = an;
  for (int i = 3; i < degree; ++i) P.coef[i] = draws.RandomModeCoefficient();
  long double even = 0;
  long double odd = 0;
  for (int i = 0; i <= degree; ++i) {
    if (i == 1 || i == 2) continue;
    (i % 2 == 0 ? even : odd) += P.coef[i];
  }
  P.coef[2] = (t1 + t2) / 2 - even;
  P.coef[1] = (t1 - t2) / 2 - odd;
  return P;
}

std::vector<int> PrimesBelowMultiplierBound() {
  std::vector<int> primes;
  for (int n = kMultiplierBound - 1; n > 2 && static_cast<int>(primes.size()) < kPrimesNeeded;
       --n) {
    bool prime = n % 2 != 0;
    for (int d = 3; prime && d * d <= n; d += 2) prime = n % d != 0;
    if (prime) primes.push_back(n);
  }
  return primes;
}

// Coefficient i is n_i + k_i/p_i with its own prime p_i near one million when fractional[i]:
// each such coefficient needs about a million multiplier tries.
Polynomial NearMillionDenominators(Draws& draws, int degree, const std::vector<bool>& fractional,
                                   bool integerParts) {
  const std::vector<int> primes = PrimesBelowMultiplierBound();
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(degree);
  for (int i = degree; i >= 0; --i) {
    const long double whole = !integerParts ? 0
                              : i == degree ? LeadingCoefficient(draws)
                                            : draws.RandomModeCoefficient();
    const long double part =
        fractional[i] ? static_cast<long double>(draws.Between(1, 9)) / primes[i] : 0;
    P.coef[i] = whole + part;
  }
  return P;
}

std::vector<bool> AllFractional(int degree) { return std::vector<bool>(degree + 1, true); }

std::vector<bool> OnlyConstantFractional(int degree) {
  std::vector<bool> fractional(degree + 1, false);
  fractional[0] = true;
  return fractional;
}

// x^degree + Σ terms[j].second·x^terms[j].first.
Polynomial Sparse(int degree, std::initializer_list<std::pair<int, long double>> terms) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(degree);
  P.coef[degree] = 1;
  for (const auto& term : terms) P.coef[term.first] = term.second;
  return P;
}

// A real in (-1, 1) with 60 random bits: the multiplier search runs until some m brings m·c
// within 1e-6 of an integer by chance, typically after hundreds of thousands of tries.
long double FullPrecisionReal(Draws& draws) {
  constexpr int kHalfBits = 1 << 30;
  const long double high = draws.Below(kHalfBits);
  const long double low = draws.Below(kHalfBits);
  return 2 * ((high + low / kHalfBits) / kHalfBits) - 1;
}

EquationSet WorstDivisors() {
  EquationSet set{"worst/divisors", {}};
  Draws draws(0xD1F150);
  // 1396755360, 2095133040, 1102701600 and 735134400 have over 500 divisors up to 10000;
  // 720720 and 1081080 about 200. Most of the divisor pairs pass the screens and cost two
  // evaluations each.
  set.equations.push_back(
      ManyDivisors(draws, 30, 1396755360, 1396755360, 2095133040, 2095133040));
  set.equations.push_back(ManyDivisors(draws, 30, 735134400, 1102701600, 2095133040, 2095133040));
  set.equations.push_back(ManyDivisors(draws, 29, 735134400, 735134400, 1396755360, 1396755360));
  set.equations.push_back(ManyDivisors(draws, 30, 720720, 720720, 720720, 720720));
  set.equations.push_back(ManyDivisors(draws, 30, 1081080, 720720, 1081080, -1081080));
  set.equations.push_back(ManyDivisors(draws, 10, 720720, 720720, 720720, 720720));
  for (const Polynomial& P : set.equations) Require(FitsInteger32(P), "worst/divisors");
  return set;
}

EquationSet WorstGauss() {
  EquationSet set{"worst/gauss", {}};
  Draws draws(0x6A055);
  // One copy of a repeated factor goes per pass, and with a large constant term left every
  // pass runs the full 4·200² candidates of effort 1.
  Polynomial P = One();
  MultiplyMonicQuadratic(P, 0, 1, 14);
  MultiplyMonicQuadratic(P, 1, 64090, 1);
  set.equations.push_back(P);

  P = One();
  MultiplyMonicQuadratic(P, 0, 1, 12);
  MultiplyMonicQuadratic(P, 3, 64090, 1);
  set.equations.push_back(P);

  P = One();
  MultiplyMonicQuadratic(P, 2, 2, 5);
  MultiplyBy(P, Tail(draws, 20, 720720, 2));
  set.equations.push_back(P);

  P = One();
  MultiplyMonicQuadratic(P, 2, 2, 3);
  MultiplyMonicQuadratic(P, -2, 5, 3);
  MultiplyBy(P, Tail(draws, 18, 720720, 1));
  set.equations.push_back(P);

  // A constant term with many divisors that are sums of two squares, and no Gaussian factor.
  set.equations.push_back(Tail(draws, 30, 97224530, 720720));

  // Two factors found late in the enumeration: 190 ± 3i and -170 ± 5i.
  P = One();
  MultiplyMonicQuadratic(P, -380, 36109, 1);
  MultiplyMonicQuadratic(P, 340, 28925, 1);
  set.equations.push_back(P);
  for (const Polynomial& Q : set.equations) Require(FitsInteger32(Q), "worst/gauss");
  return set;
}

EquationSet WorstMultiplier() {
  EquationSet set{"worst/multiplier", {}};
  Draws draws(0x3B1E);
  // Every coefficient needs a multiplier near a million, and their common multiple does not
  // fit: the longest failure, in the rational search and again in the Gauss search.
  set.equations.push_back(NearMillionDenominators(draws, 30, AllFractional(30), true));
  // One such coefficient: the common multiplier fits and the scaled equation goes on.
  set.equations.push_back(NearMillionDenominators(draws, 30, OnlyConstantFractional(30), true));
  // 3000 + 1/999983: the product leaves 32 bits at m = 715828, before any m qualifies.
  Polynomial P = NearMillionDenominators(draws, 30, std::vector<bool>(31, false), true);
  P.coef[0] = 3000 + 1.0L / 999983;
  set.equations.push_back(P);
  // Coefficients with all their digits, as measured data would have them.
  for (int degree : {30, 5}) {
    P = Polynomial{};
    P.degree = static_cast<std::uint8_t>(degree);
    for (int i = 0; i <= degree; ++i) P.coef[i] = FullPrecisionReal(draws);
    set.equations.push_back(P);
  }
  // The scan removes 1, Bairstow's iteration some factors, and what is left is an equation in
  // x^k whose coefficients are no longer integers: the nested solve searches for multipliers.
  set.equations.push_back(Sparse(24, {{21, 2}, {0, 1}}));
  set.equations.push_back(Sparse(24, {{9, -6}, {3, 4}, {0, 1}}));
  return set;
}

EquationSet WorstBairstow() {
  EquationSet set{"worst/bairstow", {}};
  Draws draws(0xBA175);
  // Repeated quadratic factors that no exact method finds: Newton's step stalls far above
  // the convergence threshold, so every start runs its 101 corrections.
  Polynomial P = One();
  MultiplyMonicQuadratic(P, 1, 3, 4);
  MultiplyBy(P, RandomTail(draws, 22));
  set.equations.push_back(P);

  P = One();
  MultiplyMonicQuadratic(P, 1, 3, 4);
  set.equations.push_back(P);

  P = One();
  MultiplyMonicQuadratic(P, 1, 1, 5);
  MultiplyBy(P, RandomTail(draws, 20));
  set.equations.push_back(P);

  P = One();
  MultiplyMonicQuadratic(P, 3, 5, 3);
  MultiplyBy(P, RandomTail(draws, 24));
  set.equations.push_back(P);

  P = One();
  MultiplyMonicQuadratic(P, 1, -1, 2);
  MultiplyBy(P, RandomTail(draws, 26));
  set.equations.push_back(P);

  // Coefficients spread over nine orders of magnitude.
  P = Polynomial{};
  P.degree = 30;
  for (int i = 30; i >= 0; --i) {
    P.coef[i] = LeadingCoefficient(draws) * std::pow(10.0L, draws.Between(0, 8));
  }
  set.equations.push_back(P);

  // Every start fails on the roots near the unit circle.
  set.equations.push_back(Sparse(29, {{5, 7}, {0, 1}}));
  return set;
}

// The slow solves that timing single solves found (bench/worst_cases.h), each equation once:
// the sets are timed at both efforts anyway.
EquationSet WorstTimed() {
  EquationSet set{"worst/timed", {}};
  const std::vector<long double>* previous = nullptr;
  for (const WorstCase& w : kWorstCases) {
    if (previous != nullptr && *previous == w.coefficients) continue;
    previous = &w.coefficients;
    Polynomial P{};
    P.degree = static_cast<std::uint8_t>(w.coefficients.size() - 1);
    for (int i = 0; i <= P.degree; ++i) P.coef[P.degree - i] = w.coefficients[i];
    set.equations.push_back(P);
  }
  return set;
}

}  // namespace

EquationSet RandomSet(int degree, int count, std::uint64_t seed) {
  EquationSet set{"random/deg:" + std::to_string(degree), {}};
  Draws draws(seed);
  for (int e = 0; e < count; ++e) {
    Polynomial P{};
    P.degree = static_cast<std::uint8_t>(degree);
    P.coef[degree] = LeadingCoefficient(draws);
    for (int i = degree - 1; i >= 0; --i) P.coef[i] = draws.RandomModeCoefficient();
    set.equations.push_back(P);
  }
  return set;
}

std::vector<EquationSet> ConstructedSets() {
  std::vector<EquationSet> sets;
  sets.push_back(Fill("integer", 0x1E6, true, [](Draws& d, Polynomial& P) {
    const int degree = d.Between(3, 12);
    const int range = RootRange(degree, 30);
    P.coef[0] = d.Between(1, 3) * Sign(d);
    bool fits = true;
    for (int i = 0; i < degree; ++i) fits = fits && MultiplyLinear(P, 1, -d.Between(-range, range));
    return fits;
  }));
  sets.push_back(Fill("rational", 0x2A7, true, [](Draws& d, Polynomial& P) {
    const int degree = d.Between(2, 8);
    const int range = RootRange(degree, 30);
    bool fits = true;
    for (int i = 0; i < degree; ++i) {
      fits = fits && MultiplyLinear(P, d.Between(2, 9), -d.Between(1, range) * Sign(d));
    }
    return fits;
  }));
  sets.push_back(Fill("gauss", 0x6A5, true, [](Draws& d, Polynomial& P) {
    const int pairs = d.Between(2, 6);
    const int range =
        std::clamp(static_cast<int>(std::sqrt(std::pow(2.0, 28.0 / pairs) / 2)), 1, 8);
    bool fits = true;
    for (int i = 0; i < pairs; ++i) {
      const int r = d.Between(-range, range);
      const int s = d.Between(1, range);
      fits = fits && MultiplyMonicQuadratic(P, -2 * r, r * r + s * s, 1);
    }
    return fits;
  }));
  sets.push_back(Fill("repeated", 0x4E9, true, [](Draws& d, Polynomial& P) {
    const int distinct = d.Between(1, 3);
    bool fits = true;
    for (int i = 0; i < distinct; ++i) {
      const int times = d.Between(2, 4);
      const int kind = d.Below(3);
      const int r = kind == 2 ? d.Between(-3, 3) : d.Between(1, 6) * Sign(d);
      const int q = d.Between(2, 4);
      const int s = d.Between(1, 3);
      for (int t = 0; t < times; ++t) {
        if (kind == 0) fits = fits && MultiplyLinear(P, 1, -r);
        if (kind == 1) fits = fits && MultiplyLinear(P, q, -r);
      }
      if (kind == 2) fits = fits && MultiplyMonicQuadratic(P, -2 * r, r * r + s * s, times);
    }
    return fits;
  }));
  sets.push_back(Fill("power", 0x9017, true, [](Draws& d, Polynomial& P) {
    const int k = d.Between(3, 30);
    P.degree = static_cast<std::uint8_t>(k);
    for (int i = 0; i <= k; ++i) P.coef[i] = 0;
    P.coef[k] = 1;
    P.coef[0] = -d.Between(1, 99) * Sign(d);
    return true;
  }));
  return sets;
}

std::vector<EquationSet> DecimalSets() {
  std::vector<EquationSet> sets;
  sets.push_back(Fill("decimal2", 0xDEC2, false, [](Draws& d, Polynomial& P) {
    const int degree = d.Between(2, 6);
    bool fits = true;
    for (int i = 0; i < degree; ++i) {
      fits = fits && MultiplyLinear(P, 1, -(d.Between(1, 999) * Sign(d) / 100.0L));
    }
    return fits;
  }));
  sets.push_back(Fill("decimal3", 0xDEC3, false, [](Draws& d, Polynomial& P) {
    const int degree = d.Between(2, 5);
    bool fits = true;
    for (int i = 0; i < degree; ++i) {
      fits = fits && MultiplyLinear(P, 1, -(d.Between(1, 9999) * Sign(d) / 1000.0L));
    }
    return fits;
  }));
  return sets;
}

EquationSet DecimalProductSet(const std::string& name, int minDegree, int maxDegree, int count,
                              std::uint64_t seed) {
  EquationSet set{name, {}};
  Draws draws(seed);
  for (int e = 0; e < count; ++e) {
    Polynomial P = One();
    const int degree = draws.Between(minDegree, maxDegree);
    for (int i = 0; i < degree; ++i) MultiplyLinear(P, 1, -(draws.Between(-500, 500) / 100.0L));
    set.equations.push_back(P);
  }
  return set;
}

std::vector<EquationSet> WorstCaseSets() {
  return {WorstDivisors(), WorstGauss(), WorstMultiplier(), WorstBairstow(), WorstTimed()};
}

}  // namespace bench
}  // namespace tornal
