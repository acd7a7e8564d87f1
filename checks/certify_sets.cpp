// The classes with exact roots are built as integer polynomials and kept only where every
// coefficient is exact in long double, so their roots are what the class says; clusters and
// Wilkinson-type products are rounded to long double as they come (the reference is computed
// from the rounded coefficients, so the check stays exact either way).
#include "checks/certify_sets.h"

#include <arf.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>

#include "checks/integer_product.h"
#include "checks/reference_roots.h"
#include "equation_sets/draws.h"

namespace tornal {
namespace bench {
namespace {

// Draws per wanted equation before a class stops trying to fill itself.
constexpr int kAttemptsPerEquation = 50;

int Sign(Draws& d) { return d.Below(2) == 0 ? 1 : -1; }

// A real in (-1, 1) with 60 random bits.
long double FullReal(Draws& d) {
  constexpr int kHalfBits = 1 << 30;
  const long double high = d.Below(kHalfBits);
  const long double low = d.Below(kHalfBits);
  return 2 * ((high + low / kHalfBits) / kHalfBits) - 1;
}

// The largest integer r with (1 + r)^degree below 2^kExactBits: roots up to r keep a product
// of degree linear factors exact.
int RootBound(int degree, int cap) {
  const int bound = static_cast<int>(std::exp2(static_cast<double>(kExactBits) / degree)) - 1;
  return std::clamp(bound, 1, cap);
}

// Coefficients as the program's random mode draws them, the leading one nonzero.
Polynomial RandomModeEquation(Draws& d, int degree) {
  Polynomial P{};
  P.degree = static_cast<std::uint8_t>(degree);
  for (int i = 0; i < degree; ++i) P.coef[i] = d.RandomModeCoefficient();
  P.coef[degree] = d.Between(1, 99) * Sign(d);
  return P;
}

// x² + b·x + c with two real irrational roots: b² - 4c positive and not a square.
constexpr int kIrrationalQuadratics[][2] = {{0, -2}, {0, -3}, {1, -1}, {2, -1}, {-1, -1},
                                            {3, 1},  {-3, 1}, {1, -3}, {2, -2}, {-2, -1}};

using Build = std::function<bool(Draws&, Polynomial&)>;

bool Real(Draws& d, Polynomial& P) {
  const int degree = d.Between(2, 30);
  P = Polynomial{};
  P.degree = static_cast<std::uint8_t>(degree);
  for (int i = 0; i <= degree; ++i) P.coef[i] = 100 * FullReal(d);
  return P.coef[degree] != 0;
}

bool Integer(Draws& d, Polynomial& P) {
  const int degree = d.Between(2, 30);
  const int bound = RootBound(degree, 40);
  Product f;
  f.Linear(0, -d.Between(1, 3) * Sign(d));
  for (int i = 0; i < degree; ++i) f.Linear(1, d.Between(-bound, bound));
  return f.Get(P, true);
}

bool Rational(Draws& d, Polynomial& P) {
  const int degree = d.Between(2, 20);
  const int bound = RootBound(degree, 40);
  Product f;
  for (int i = 0; i < degree; ++i) {
    const int q = d.Between(2, std::max(2, std::min(9, bound / 2)));
    f.Linear(q, d.Between(1, std::max(1, bound - q)) * Sign(d));
  }
  return f.Get(P, true);
}

bool Gauss(Draws& d, Polynomial& P) {
  const int pairs = d.Between(1, 15);
  const int linear = d.Between(0, std::min(4, 30 - 2 * pairs));
  const int bound =
      std::max(1, static_cast<int>(std::sqrt(RootBound(2 * pairs + linear, 400) / 2.0)));
  Product f;
  for (int i = 0; i < pairs; ++i) {
    const int a = d.Between(-bound, bound);
    const int b = d.Between(1, bound);
    f.Quadratic(-2 * a, a * a + b * b);
  }
  for (int i = 0; i < linear; ++i) f.Linear(1, d.Between(-bound, bound));
  return f.Get(P, true);
}

bool Dyadic(Draws& d, Polynomial& P) {
  const int degree = d.Between(2, 30);
  const int bound = RootBound(degree, 1 << 12);
  Product f;
  for (int i = 0; i < degree; ++i) {
    const int maxShift = std::max(1, static_cast<int>(std::log2(std::max(2, bound))) - 1);
    const int shift = d.Between(1, maxShift);
    const int k = 2 * d.Between(0, std::max(0, (bound - (1 << shift)) / 2)) + 1;
    f.Linear(1L << shift, k * Sign(d));
  }
  return f.Get(P, true);
}

// One to three distinct factors, each to a power 2..6, of every kind of root, and at times a
// random factor beside them.
bool Repeated(Draws& d, Polynomial& P) {
  const int distinct = d.Between(1, 3);
  Product f;
  for (int i = 0; i < distinct; ++i) {
    const int times = d.Between(2, 6);
    switch (d.Below(6)) {
      case 0:
        f.Linear(1, d.Between(-5, 5), times);
        break;
      case 1:
        f.Linear(d.Between(2, 3), d.Between(1, 5) * Sign(d), times);
        break;
      case 2:
        f.Linear(1L << d.Between(1, 3), (2 * d.Between(0, 3) + 1) * Sign(d), times);
        break;
      case 3: {
        const int a = d.Between(-2, 2);
        f.Quadratic(-2 * a, a * a + d.Between(1, 2) * d.Between(1, 2), times);
        break;
      }
      case 4: {
        const auto& q =
            kIrrationalQuadratics[d.Below(static_cast<int>(std::size(kIrrationalQuadratics)))];
        f.Quadratic(q[0], q[1], times);
        break;
      }
      default: {
        // Complex roots that are not Gaussian integers.
        const int b = d.Between(-3, 3);
        f.Quadratic(b, b * b / 4 + d.Between(1, 4), times);
        break;
      }
    }
  }
  if (d.Below(2) == 0) {
    std::vector<long> tail(d.Between(2, 5));
    for (long& c : tail) c = d.Between(-9, 9);
    tail.back() = d.Between(1, 9);
    f.Times(tail);
  }
  return f.Get(P, true);
}

// Clusters of two to four roots 2^-8 to 2^-28 apart, with other roots beside them.
bool Cluster(Draws& d, Polynomial& P) {
  const int clusters = d.Between(1, 2);
  Product f;
  for (int c = 0; c < clusters; ++c) {
    const int size = d.Between(2, 4);
    const int k = d.Between(8, 28);
    const long centre = static_cast<long>(d.Between(-40, 40)) << (k - 3);
    for (int j = 0; j < size; ++j) f.Linear(1L << k, centre + j);
  }
  const int others = d.Between(0, 30 - f.Degree());
  for (int i = 0; i < others; ++i) {
    if (d.Below(2) == 0) {
      f.Linear(1, d.Between(-9, 9));
    } else {
      f.Linear(100, d.Between(-999, 999));
    }
  }
  return f.Get(P, false);
}

// (x - 1)(x - 2)…(x - n), shifted to be symmetric, with roots k/n, or with roots 2^-k.
bool Wilkinson(Draws& d, Polynomial& P) {
  const int n = d.Between(5, 30);
  Product f;
  switch (d.Below(4)) {
    case 0:
      for (int k = 1; k <= n; ++k) f.Linear(1, k);
      break;
    case 1:
      for (int k = 0; k < n; ++k) f.Linear(1, k - n / 2);
      break;
    case 2:
      for (int k = 1; k <= n; ++k) f.Linear(n, k);
      break;
    default:
      for (int k = 1; k <= std::min(n, 20); ++k) f.Linear(1L << k, 1);
      break;
  }
  return f.Get(P, false);
}

// a·x^k - c with c an integer, a dyadic rational, a full real, or a power of two far from 1.
bool Power(Draws& d, Polynomial& P) {
  const int k = d.Between(2, 30);
  P = Polynomial{};
  P.degree = static_cast<std::uint8_t>(k);
  P.coef[k] = d.Below(3) == 0 ? d.Between(2, 99) * Sign(d) : 1;
  switch (d.Below(4)) {
    case 0:
      P.coef[0] = d.Between(1, 99) * Sign(d);
      break;
    case 1:
      P.coef[0] =
          std::ldexp(static_cast<long double>(2 * d.Between(0, 99) + 1), -d.Between(1, 20)) *
          Sign(d);
      break;
    case 2:
      P.coef[0] = 100 * FullReal(d);
      break;
    default:
      P.coef[0] = std::ldexp(1.0L, d.Between(-60, 60)) * Sign(d);
      break;
  }
  return P.coef[0] != 0;
}

// An equation of another class as P(2^s·x)·2^t, every coefficient's factor 2^(t + s·i)
// within 2^-60..2^60.
bool Scaled(Draws& d, Polynomial& P) {
  bool built = false;
  switch (d.Below(4)) {
    case 0:
      P = RandomModeEquation(d, d.Between(2, 30));
      built = true;
      break;
    case 1:
      built = Integer(d, P);
      break;
    case 2:
      built = Gauss(d, P);
      break;
    default:
      built = Repeated(d, P);
      break;
  }
  if (!built) return false;
  const int n = P.degree;
  const int s = d.Between(-2, 2);
  const int lowest = -60 - std::min(0, s * n);
  const int highest = 60 - std::max(0, s * n);
  const int t = d.Between(lowest, highest);
  for (int i = 0; i <= n; ++i) P.coef[i] = std::ldexp(P.coef[i], t + s * i);
  return true;
}

// Coefficients of magnitudes far apart: random-mode coefficients times powers of ten or two,
// each its own, and products of integer roots under a tiny leading coefficient.
bool Mixed(Draws& d, Polynomial& P) {
  switch (d.Below(3)) {
    case 0: {
      P = RandomModeEquation(d, d.Between(2, 30));
      for (int i = 0; i <= P.degree; ++i) P.coef[i] *= std::pow(10.0L, d.Between(-20, 20));
      return true;
    }
    case 1: {
      P = RandomModeEquation(d, d.Between(2, 30));
      for (int i = 0; i <= P.degree; ++i) P.coef[i] = std::ldexp(P.coef[i], d.Between(-60, 60));
      return true;
    }
    default: {
      const int degree = d.Between(3, 10);
      const int first = d.Between(-100, 100 - degree);
      Product f;
      for (int k = 0; k < degree; ++k) f.Linear(1, first + k);
      if (!f.Get(P, true)) return false;
      const long double tiny = std::pow(10.0L, -d.Between(5, 25));
      for (int i = 0; i <= P.degree; ++i) P.coef[i] *= tiny;
      return true;
    }
  }
}

struct SeededClass {
  const char* name;
  Build build;
};

const std::vector<SeededClass>& SeededClasses() {
  static const std::vector<SeededClass> classes = {
      {"real", Real},     {"integer", Integer},   {"rational", Rational}, {"gauss", Gauss},
      {"dyadic", Dyadic}, {"repeated", Repeated}, {"cluster", Cluster},   {"wilkinson", Wilkinson},
      {"power", Power},   {"scaled", Scaled},     {"mixed", Mixed},
  };
  return classes;
}

EquationSet Fill(const SeededClass& c, int count, std::uint64_t seed) {
  EquationSet set{c.name, {}};
  Draws draws(seed);
  for (int attempt = 0;
       attempt < count * kAttemptsPerEquation && static_cast<int>(set.equations.size()) < count;
       ++attempt) {
    Polynomial P{};
    if (c.build(draws, P)) set.equations.push_back(P);
  }
  return set;
}

// Random-mode coefficients, every degree 2..30 in turn.
EquationSet Random(int count, std::uint64_t seed) {
  EquationSet set{"random", {}};
  constexpr int kDegrees = 29;
  for (int degree = 2; degree <= 30; ++degree) {
    const int share = (count + kDegrees - 1) / kDegrees;
    const EquationSet part = RandomSet(degree, share, seed + static_cast<std::uint64_t>(degree));
    set.equations.insert(set.equations.end(), part.equations.begin(), part.equations.end());
  }
  set.equations.resize(std::min<std::size_t>(set.equations.size(), count));
  return set;
}

}  // namespace

std::vector<std::string> Prefixes(const std::string& filter) {
  std::vector<std::string> prefixes;
  std::stringstream list(filter);
  std::string item;
  while (std::getline(list, item, ',')) {
    if (!item.empty()) prefixes.push_back(item);
  }
  return prefixes;
}

bool Wanted(const std::string& name, const std::vector<std::string>& prefixes) {
  if (prefixes.empty()) return true;
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](const std::string& p) { return name.compare(0, p.size(), p) == 0; });
}

std::vector<std::string> SeededClassNames() {
  std::vector<std::string> names = {"random"};
  for (const SeededClass& c : SeededClasses()) names.push_back(c.name);
  names.push_back("decimal");
  return names;
}

std::vector<EquationSet> CertifySets(int count, std::uint64_t seed, const std::string& filter) {
  const std::vector<std::string> prefixes = Prefixes(filter);
  std::vector<EquationSet> sets;
  if (Wanted("random", prefixes)) sets.push_back(Random(count, seed));
  std::uint64_t salt = 1;
  for (const SeededClass& c : SeededClasses()) {
    const std::uint64_t classSeed = seed * 0x100000001B3ULL + salt++;
    if (Wanted(c.name, prefixes)) sets.push_back(Fill(c, count, classSeed));
  }
  if (Wanted("decimal", prefixes))
    sets.push_back(DecimalProductSet("decimal", 2, 30, count, seed + 0xDEC));
  std::vector<EquationSet> fixed = ConstructedSets();
  for (EquationSet& s : DecimalSets()) fixed.push_back(std::move(s));
  for (EquationSet& s : fixed) s.name = "bench/" + s.name;
  for (EquationSet& s : WorstCaseSets()) fixed.push_back(std::move(s));
  for (EquationSet& s : fixed) {
    if (Wanted(s.name, prefixes)) sets.push_back(std::move(s));
  }
  return sets;
}

}  // namespace bench
}  // namespace tornal
