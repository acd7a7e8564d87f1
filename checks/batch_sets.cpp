// Classes whose point is an exact multiplicity or an exact root keep only equations whose
// product is exact in 80 bits; the others take the nearest long doubles of their product, which
// keeps the shape (a cluster, a near double root) and is still exactly what the line says.
#include "checks/batch_sets.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>

#include "checks/certify_sets.h"
#include "checks/integer_product.h"
#include "equation_sets/draws.h"

namespace tornal {
namespace bench {
namespace {

// Draws per wanted equation before a class stops trying to fill itself.
constexpr int kAttemptsPerEquation = 50;
// The significand of an 80-bit long double.
constexpr long kSignificandBits = 64;
// The binary exponents of the wide class: well inside the long double range (2^±16382), so that
// no coefficient is subnormal.
constexpr int kWideExponent = 16000;

using Build = std::function<bool(Draws&, Polynomial&)>;

int Sign(Draws& d) { return d.Below(2) == 0 ? 1 : -1; }

// A 64-bit significand with its top bit set, as a long double in [2^63, 2^64).
long double FullSignificand(Draws& d) {
  const long double high = d.Below(1 << 30) + (1 << 30);
  const long double middle = d.Below(1 << 30);
  const long double low = d.Below(1 << 4);
  return std::ldexp(high, 34) + std::ldexp(middle, 4) + low;
}

// The product in long double; with exact, only where every coefficient has at most 64
// significant bits.
bool Round(const Product& f, Polynomial& P, bool exact) {
  const fmpz_poly_struct* p = f.Poly();
  if (exact) {
    for (long i = 0; i <= fmpz_poly_degree(p); ++i) {
      const fmpz* c = fmpz_poly_get_coeff_ptr(p, i);
      if (!fmpz_is_zero(c) && static_cast<long>(fmpz_bits(c)) - static_cast<long>(fmpz_val2(c)) >
                                   kSignificandBits)
        return false;
    }
  }
  return f.Get(P, false);
}

// Random integers of up to 2^63 in magnitude at degrees 5 to 30.
bool Integer(Draws& d, Polynomial& P) {
  P = Polynomial{};
  P.degree = static_cast<std::uint8_t>(d.Between(5, 30));
  for (int i = 0; i <= P.degree; ++i) {
    const int bits = d.Between(1, 63);
    P.coef[i] = std::floor(std::ldexp(FullSignificand(d), bits - 64)) * Sign(d);
  }
  return P.coef[P.degree] != 0;
}

// Full significands times 2^-16000..2^16000, each coefficient its own, some of them 0.
bool Wide(Draws& d, Polynomial& P) {
  P = Polynomial{};
  P.degree = static_cast<std::uint8_t>(d.Between(2, 30));
  const int spread = d.Below(2) == 0 ? kWideExponent : d.Between(64, 2000);
  for (int i = 0; i <= P.degree; ++i) {
    if (i != P.degree && d.Below(5) == 0) continue;
    P.coef[i] = std::ldexp(FullSignificand(d), d.Between(-spread, spread) - 64) * Sign(d);
  }
  return true;
}

// Small integer coefficients under a leading coefficient 2^-16000..2^16000 times a full or a
// small significand.
bool Leading(Draws& d, Polynomial& P) {
  P = Polynomial{};
  P.degree = static_cast<std::uint8_t>(d.Between(2, 30));
  for (int i = 0; i < P.degree; ++i) P.coef[i] = d.RandomModeCoefficient();
  const int e = d.Below(2) == 0 ? d.Between(1, 120) : d.Between(120, kWideExponent);
  const long double significand = d.Below(2) == 0 ? d.Between(1, 99) : FullSignificand(d);
  P.coef[P.degree] = std::ldexp(significand, Sign(d) * e) * Sign(d);
  return true;
}

// A random factor of small integers, lowest power first, its leading coefficient nonzero.
std::vector<long> SmallFactor(Draws& d, int degree) {
  std::vector<long> q(degree + 1);
  for (long& c : q) c = d.Between(-9, 9);
  q.back() = d.Between(1, 9) * Sign(d);
  return q;
}

// (x - 10^6)^k·q, and at times a second root beside 10^6.
bool Shift(Draws& d, Polynomial& P) {
  Product f;
  f.Linear(1, 1000000, d.Between(1, 4));
  if (d.Below(3) == 0) f.Linear(1, 1000000 + d.Between(-3, 3) * (1 << d.Below(3)));
  f.Times(SmallFactor(d, d.Between(0, 6)));
  return Round(f, P, true);
}

// P := P·(x - z)(x - conj z) scaled to integers, z = (re + im·i)/2^k.
void ConjugatePair(Product& f, long re, long im, int k) {
  fmpz_poly_t q;
  fmpz_t c;
  fmpz_t t;
  fmpz_poly_init(q);
  fmpz_init(c);
  fmpz_init(t);
  fmpz_one(c);
  fmpz_mul_2exp(c, c, 2 * k);
  fmpz_poly_set_coeff_fmpz(q, 2, c);
  fmpz_set_si(c, -2 * re);
  fmpz_mul_2exp(c, c, k);
  fmpz_poly_set_coeff_fmpz(q, 1, c);
  fmpz_set_si(c, re);
  fmpz_mul_si(c, c, re);
  fmpz_set_si(t, im);
  fmpz_addmul(c, t, t);
  fmpz_poly_set_coeff_fmpz(q, 0, c);
  f.Times(q, 1);
  fmpz_clear(t);
  fmpz_clear(c);
  fmpz_poly_clear(q);
}

// Two to four complex roots (a + b·i)/2^k beside each other with their conjugates, around a
// centre of modulus up to 40, and a few other roots.
bool ComplexCluster(Draws& d, Polynomial& P) {
  Product f;
  const int k = d.Between(8, 28);
  const long a = static_cast<long>(d.Between(-40, 40)) << (k - 3);
  const long b = static_cast<long>(d.Between(1, 40)) << (k - 3);
  const int size = d.Between(2, 4);
  for (int j = 0; j < size; ++j) ConjugatePair(f, a + d.Between(-2, 2), b + d.Between(-2, 2), k);
  const int others = d.Between(0, std::min(8, 30 - f.Degree()));
  for (int i = 0; i < others; ++i) f.Linear(1, d.Between(-9, 9));
  return Round(f, P, false);
}

// (x - 2^-i) for 2 to 30 distinct i up to 60, some of them squared.
bool Dyadic(Draws& d, Polynomial& P) {
  Product f;
  const int wanted = d.Between(2, 30);
  std::vector<int> used;
  for (int attempt = 0; attempt < 4 * wanted && f.Degree() < wanted; ++attempt) {
    const int i = d.Between(1, 60);
    if (std::find(used.begin(), used.end(), i) != used.end()) continue;
    used.push_back(i);
    const int times = f.Degree() + 2 <= wanted && d.Below(5) == 0 ? 2 : 1;
    f.Linear(1L << i, 1, times);
  }
  return Round(f, P, d.Below(2) == 0);
}

// (x - 1)(x - 2)…(x - n), shifted to be symmetric, with roots k/n, or with roots 2^k.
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
      for (int k = 1; k <= std::min(n, 20); ++k) f.Linear(1, 1L << k);
      break;
  }
  return Round(f, P, false);
}

// x² + b·x + c with two real irrational roots, or two complex ones that are not Gaussian.
constexpr int kIrrationalQuadratics[][2] = {{0, -2}, {0, -3}, {1, -1}, {2, -1}, {-1, -1},
                                            {3, 1},  {-3, 1}, {1, -3}, {0, 2},  {1, 3}};

// (x² - 2)^k·q and the like: one or two irrational quadratics to powers 2 to 8.
bool Irrational(Draws& d, Polynomial& P) {
  Product f;
  const int factors = d.Between(1, 2);
  for (int i = 0; i < factors && f.Degree() < 26; ++i) {
    const auto& q =
        kIrrationalQuadratics[d.Below(static_cast<int>(std::size(kIrrationalQuadratics)))];
    const int most = std::max(2, (28 - f.Degree()) / 2);
    f.Quadratic(q[0], q[1], d.Between(2, std::min(8, most)));
  }
  const int room = 30 - f.Degree();
  if (room > 0 && d.Below(3) != 0) f.Times(SmallFactor(d, d.Between(0, std::min(6, room))));
  return Round(f, P, true);
}

// Two or three roots a + j·2^-k (k from 8 to 60), some of them double, beside small integer
// roots.
bool Near(Draws& d, Polynomial& P) {
  Product f;
  const int k = d.Between(8, 60);
  const long a = d.Between(-9, 9);
  const int size = d.Between(2, 3);
  for (int j = 0; j < size; ++j) {
    if (k <= 57) {
      f.Linear(1L << k, (a << k) + j, d.Below(4) == 0 ? 2 : 1);
    } else {
      fmpz_poly_t q;
      fmpz_poly_init(q);
      fmpz_t c;
      fmpz_init(c);
      fmpz_one(c);
      fmpz_mul_2exp(c, c, k);
      fmpz_poly_set_coeff_fmpz(q, 1, c);
      fmpz_mul_si(c, c, -a);
      fmpz_sub_ui(c, c, j);
      fmpz_poly_set_coeff_fmpz(q, 0, c);
      f.Times(q, 1);
      fmpz_clear(c);
      fmpz_poly_clear(q);
    }
  }
  const int others = d.Between(0, std::min(10, 30 - f.Degree()));
  for (int i = 0; i < others; ++i) f.Linear(1, d.Between(-9, 9));
  return Round(f, P, false);
}

// Products of small integer factors to powers 1 to 8, such as x·(x + 1)·(x - 1)^6·(x² + x + 1)^3,
// up to degree 30.
bool Multiple(Draws& d, Polynomial& P) {
  static const std::vector<std::vector<long>> kFactors = {
      {0, 1},  {1, 1},     {-1, 1},    {-2, 1},    {2, 1},    {-1, 2},   {1, 3},
      {1, 1, 1}, {1, 0, 1}, {1, -1, 1}, {-2, 0, 1}, {2, 0, 1}, {-3, 0, 1}, {5, 2, 1}};
  Product f;
  const int wanted = d.Between(4, 30);
  for (int attempt = 0; attempt < 20 && f.Degree() < wanted; ++attempt) {
    const std::vector<long>& q = kFactors[d.Below(static_cast<int>(kFactors.size()))];
    const int step = static_cast<int>(q.size()) - 1;
    const int most = (wanted - f.Degree()) / step;
    if (most < 1) continue;
    const int times = d.Between(1, std::min(8, most));
    for (int t = 0; t < times; ++t) f.Times(q);
  }
  return Round(f, P, true);
}

struct SeededClass {
  const char* name;
  Build build;
};

const std::vector<SeededClass>& SeededClasses() {
  static const std::vector<SeededClass> classes = {
      {"integer", Integer},        {"wide", Wide},          {"leading", Leading},
      {"shift", Shift},            {"complex-cluster", ComplexCluster},
      {"dyadic", Dyadic},          {"wilkinson", Wilkinson}, {"irrational", Irrational},
      {"near", Near},              {"multiple", Multiple},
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
    if (c.build(draws, P) && P.degree >= 1 && P.coef[P.degree] != 0) set.equations.push_back(P);
  }
  return set;
}

// The certified answer's seeded classes that the classes above do not already cover.
constexpr const char* kCertifyClasses = "repeated,gauss,rational,scaled,mixed,power";

}  // namespace

std::vector<EquationSet> BatchSets(int count, std::uint64_t seed, const std::string& filter) {
  const std::vector<std::string> prefixes = Prefixes(filter);
  std::vector<EquationSet> sets;
  std::uint64_t salt = 0xBA7C;
  for (const SeededClass& c : SeededClasses()) {
    const std::uint64_t classSeed = seed * 0x100000001B3ULL + salt++;
    if (Wanted(c.name, prefixes)) sets.push_back(Fill(c, count, classSeed));
  }
  for (const std::string& name : Prefixes(kCertifyClasses)) {
    if (!Wanted("certify/" + name, prefixes)) continue;
    for (EquationSet& s : CertifySets(count, seed, name)) {
      if (s.name != name) continue;
      s.name = "certify/" + name;
      sets.push_back(std::move(s));
    }
  }
  return sets;
}

}  // namespace bench
}  // namespace tornal
