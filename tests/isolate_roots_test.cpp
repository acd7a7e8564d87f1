// Isolations checked against Arb's own roots at several times the precision: every written
// disc holds exactly one true root and has its multiplicity, the discs are apart and as
// narrow as asked, the real roots come out real, and the order is the one promised.
#include "isolate/isolate.h"

#include <acb.h>
#include <arb_fmpz_poly.h>
#include <flint/fmpq.h>
#include <flint/fmpz_poly_factor.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace tornal {
namespace {

// A factor as typed, in decreasing powers of x; a coefficient is "p", "p/q" or "[-]b^e", e of
// either sign.
struct Factor {
  // The first string is the leading coefficient, so the degree is the size minus one: {"1", "0",
  // "-2"} is x² − 2, and inner zeros have to be typed.
  std::vector<std::string> coefficients;
  // The power the whole factor is raised to. It becomes the multiplicity of the factor's roots as
  // long as no other factor shares them.
  int exponent;
};

// Writes the value of one typed coefficient into `out`, which the caller has initialised. A failed
// ASSERT returns from this helper only, so the caller goes on with the remaining coefficients and
// the test is still marked as failed.
void SetCoefficient(fmpq_t out, const std::string& text) {
  const size_t caret = text.find('^');
  if (caret == std::string::npos) {
    ASSERT_EQ(fmpq_set_str(out, text.c_str(), 10), 0) << text;
    // fmpq arithmetic expects lowest terms with a positive denominator, and parsing alone does not
    // reduce a text such as "2/4".
    fmpq_canonicalise(out);
    return;
  }
  // A leading minus belongs to the whole power, not to the base: "-2^-3" is −(2^-3) = −1/8. It is
  // skipped here and applied at the end, so for "-10^5000" the base is read from "10".
  const size_t sign = text[0] == '-' ? 1 : 0;
  const unsigned long base = std::stoul(text.substr(sign, caret - sign));
  const long exponent = std::stol(text.substr(caret + 1));
  // Sets numerator and denominator to 1. The power then goes into just one of them, so the
  // fraction is already in lowest terms: "10^-9000" becomes 1/10^9000.
  fmpq_one(out);
  fmpz_ui_pow_ui(exponent < 0 ? fmpq_denref(out) : fmpq_numref(out), base,
                 static_cast<unsigned long>(std::labs(exponent)));
  if (sign == 1) fmpq_neg(out, out);
}

// Owns the exact rational product of the typed factors. Nothing is rounded, so the code under test
// and the reference roots start from the same polynomial. Copying is deleted because two owners
// would clear the same FLINT storage.
class Polynomial {
 public:
  explicit Polynomial(const std::vector<Factor>& factors) {
    fmpq_poly_init(value_);
    fmpq_poly_one(value_);
    fmpq_poly_t factor;
    fmpq_poly_init(factor);
    fmpq_t c;
    fmpq_init(c);
    for (const Factor& f : factors) {
      // `factor` is reused, and setting a coefficient leaves the others as they were. Without this
      // reset, x − 3 after x² + 1 would keep the old x² term.
      fmpq_poly_zero(factor);
      const slong degree = static_cast<slong>(f.coefficients.size()) - 1;
      for (slong i = 0; i <= degree; ++i) {
        SetCoefficient(c, f.coefficients[static_cast<size_t>(i)]);
        // The strings run from the highest power down and FLINT indexes by power, hence degree −
        // i.
        fmpq_poly_set_coeff_fmpq(factor, degree - i, c);
      }
      fmpq_poly_pow(factor, factor, static_cast<ulong>(f.exponent));
      fmpq_poly_mul(value_, value_, factor);
    }
    fmpq_clear(c);
    fmpq_poly_clear(factor);
  }
  ~Polynomial() { fmpq_poly_clear(value_); }
  Polynomial(const Polynomial&) = delete;
  Polynomial& operator=(const Polynomial&) = delete;
  // The pointer is borrowed and valid only while this object lives.
  const fmpq_poly_struct* get() const { return value_; }

 private:
  fmpq_poly_t value_;
};

// The exact value of decimal text: [-]digits[.digits][e[-]digits].
void ExactValue(fmpq_t out, const std::string& text) {
  // Without an 'e', find gives npos and substr(0, npos) is the whole text, so plain decimals take
  // the same path with exponent 0.
  const size_t e = text.find('e');
  std::string digits = text.substr(0, e);
  long exponent = e == std::string::npos ? 0 : std::stol(text.substr(e + 1));
  const size_t point = digits.find('.');
  if (point != std::string::npos) {
    // Removing the point multiplies the number by ten for each decimal, and the exponent makes up
    // for it. "3.4e-9000" has one decimal, so it becomes the digits 34 with exponent −9001.
    exponent -= static_cast<long>(digits.size() - point - 1);
    digits.erase(point, 1);
  }
  fmpz_t power;
  fmpz_init(power);
  fmpz_ui_pow_ui(power, 10, static_cast<unsigned long>(std::labs(exponent)));
  // Leaves the denominator at 1, which the branch for a non-negative exponent relies on.
  fmpq_one(out);
  fmpz_set_str(fmpq_numref(out), digits.c_str(), 10);
  if (exponent < 0) {
    fmpz_set(fmpq_denref(out), power);
  } else {
    fmpz_mul(fmpq_numref(out), fmpq_numref(out), power);
  }
  // "0.5" arrives here as 5/10. The rational arithmetic in ExactRoot needs it as 1/2.
  fmpq_canonicalise(out);
  fmpz_clear(power);
}

// Arb's roots of the polynomial at `bits`, each with its multiplicity.
class Reference {
 public:
  // Clears the denominators, which moves no root, then splits the integer polynomial into
  // squarefree factors. Arb's root finder needs squarefree input, and the split also supplies the
  // multiplicities: all roots of a factor share its exponent. Both containers are filled in the
  // same order, so index i means the same root in each.
  Reference(const fmpq_poly_struct* polynomial, slong bits) {
    fmpz_poly_t whole;
    fmpz_poly_init(whole);
    fmpq_poly_get_numerator(whole, polynomial);
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor_squarefree(factors, whole);
    // The full degree counts roots with multiplicity, so it is always enough room. For (x − 1)²(x
    // + 2) three slots are allocated and two are used; Count() gives the used ones, while the
    // destructor needs the allocated length.
    degree_ = fmpz_poly_degree(whole);
    roots_ = _acb_vec_init(degree_);
    slong next = 0;
    for (slong k = 0; k < factors->num; ++k) {
      const slong degree = fmpz_poly_degree(factors->p + k);
      // A constant factor has no roots to look for.
      if (degree < 1) continue;
      // Real roots come back with an imaginary part that is exactly zero, which the checks below
      // use to tell real from non-real.
      arb_fmpz_poly_complex_roots(roots_ + next, factors->p + k, 0, bits);
      multiplicity_.insert(multiplicity_.end(), static_cast<size_t>(degree),
                           static_cast<int>(factors->exp[k]));
      next += degree;
    }
    fmpz_poly_factor_clear(factors);
    fmpz_poly_clear(whole);
  }
  ~Reference() { _acb_vec_clear(roots_, degree_); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  size_t Count() const { return multiplicity_.size(); }
  const acb_struct* Root(size_t i) const { return roots_ + i; }
  int Multiplicity(size_t i) const { return multiplicity_[i]; }

 private:
  acb_ptr roots_;
  slong degree_;
  std::vector<int> multiplicity_;
};

// A written root as balls at prec bits (exact where the decimal is dyadic).
struct Parsed {
  acb_t centre;
  arb_t radius;
  // A decimal such as 0.1 has no finite binary form, so it is read as a ball that contains it, and
  // comparisons on it remain rigorous. The checks are EXPECT because a fatal assertion cannot be
  // used in a constructor; both members are initialised first, so the destructor is valid even
  // after a parse failure.
  Parsed(const IsolatedRoot& root, slong prec) {
    acb_init(centre);
    arb_init(radius);
    EXPECT_EQ(arb_set_str(acb_realref(centre), root.re.c_str(), prec), 0) << root.re;
    EXPECT_EQ(arb_set_str(acb_imagref(centre), root.im.c_str(), prec), 0) << root.im;
    EXPECT_EQ(arb_set_str(radius, root.radius.c_str(), prec), 0) << root.radius;
  }
  ~Parsed() {
    acb_clear(centre);
    arb_clear(radius);
  }
  Parsed(const Parsed&) = delete;
  Parsed& operator=(const Parsed&) = delete;
};

// |centre − z| for every z of the root's ball, as a ball.
void DistanceTo(arb_t out, const Parsed& written, const acb_struct* z, slong prec) {
  // Ball arithmetic carries the width of both inputs into `out`, so an inequality Arb confirms on
  // it holds for every point the balls may stand for.
  acb_t gap;
  acb_init(gap);
  acb_sub(gap, written.centre, z, prec);
  acb_abs(out, gap, prec);
  acb_clear(gap);
}

// The written root with radius 0 is a root of the polynomial, exactly: Horner's rule in
// Gaussian rationals.
bool ExactRoot(const fmpq_poly_struct* polynomial, const IsolatedRoot& root) {
  fmpq_t re, im, valueRe, valueIm, t;
  // fmpq_init also sets each value to 0, and Horner's rule starts from that 0.
  for (fmpq* v : {re, im, valueRe, valueIm, t}) fmpq_init(v);
  ExactValue(re, root.re);
  ExactValue(im, root.im);
  fmpq_t c;
  fmpq_init(c);
  for (slong i = fmpq_poly_degree(polynomial); i >= 0; --i) {
    // value = value·(re + im·i) + coefficient
    fmpq_mul(t, valueRe, re);
    // The new real part waits in `t` because the imaginary part below still needs the old valueRe.
    // For x² + 1 at i the value runs 1, then i, then i·i + 1 = 0.
    fmpq_submul(t, valueIm, im);
    fmpq_mul(valueIm, valueIm, re);
    fmpq_addmul(valueIm, valueRe, im);
    fmpq_swap(valueRe, t);
    fmpq_poly_get_coeff_fmpq(c, polynomial, i);
    // The coefficients are real, so only the real part receives them.
    fmpq_add(valueRe, valueRe, c);
  }
  const bool zero = fmpq_is_zero(valueRe) && fmpq_is_zero(valueIm);
  fmpq_clear(c);
  for (fmpq* v : {re, im, valueRe, valueIm, t}) fmpq_clear(v);
  return zero;
}

// Every written disc holds exactly one of the reference roots, entirely, with its multiplicity
// and as narrow as asked; every reference root (real one) is held by exactly one disc.
void CheckDiscsHoldTheRoots(const fmpq_poly_struct* polynomial, const IsolatedRoots& got,
                            int digits, RootSet which, const std::string& name) {
  // The precision for reference and comparisons: four times the bits of the requested digits, plus
  // 256. With digits 0, taken as 20 here, 20·log2(10) is cut to 66 and bits is 4·66 + 256 = 520;
  // 50 digits give 4·166 + 256 = 920.
  const slong bits = 4 * static_cast<slong>((digits == 0 ? 20 : digits) * std::log2(10.0)) + 256;
  const Reference reference(polynomial, bits);
  arb_t relative;
  arb_t distance;
  arb_t allowed;
  arb_init(relative);
  arb_init(distance);
  arb_init(allowed);
  // The largest radius allowed relative to the root's modulus: 2^-64, about 5.4e-20, when no
  // digits are asked for, otherwise 10^-digits.
  if (digits == 0) {
    arb_one(relative);
    arb_mul_2exp_si(relative, relative, -64);
  } else {
    arb_set_str(relative, ("1e-" + std::to_string(digits)).c_str(), bits);
  }
  // For each reference root, the number of written discs that meet it; checked after all discs
  // have been seen.
  std::vector<int> heldBy(reference.Count(), 0);
  for (const IsolatedRoot& root : got.roots) {
    const Parsed written(root, bits);
    int meeting = 0;
    for (size_t i = 0; i < reference.Count(); ++i) {
      DistanceTo(distance, written, reference.Root(i), bits);
      // arb_gt is true only when the inequality is proven. An undecided case therefore counts as a
      // meeting and must then pass the stricter proof below, so doubt makes the test fail rather
      // than pass.
      if (arb_gt(distance, written.radius)) continue;  // proven outside
      ++meeting;
      ++heldBy[i];
      // With radius 0, balls cannot prove containment: the distance to a reference ball of nonzero
      // width never comes out as exactly 0. Such a root is checked by exact substitution instead.
      const bool held = root.radius == "0" ? ExactRoot(polynomial, root)
                                           : arb_le(distance, written.radius) != 0;
      EXPECT_TRUE(held) << name << ": " << root.re << " " << root.im << " r " << root.radius;
      EXPECT_EQ(root.multiplicity, reference.Multiplicity(i)) << name << ": " << root.re;
      const bool real = arb_is_zero(acb_imagref(reference.Root(i))) != 0;
      EXPECT_EQ(root.real, real) << name << ": " << root.re << " " << root.im;
      // The allowance scales with the root's own modulus, so a root near 10^-9000 needs a
      // correspondingly tiny radius. A root exactly at 0 gets an allowance of 0, which only radius
      // 0 meets.
      acb_abs(allowed, reference.Root(i), bits);
      arb_mul(allowed, allowed, relative, bits);
      EXPECT_TRUE(arb_le(written.radius, allowed)) << name << ": radius " << root.radius;
    }
    // This also catches a disc that meets no reference root, for which none of the checks inside
    // the loop ran. Two meetings mean the disc is too wide to separate its neighbours.
    EXPECT_EQ(meeting, 1) << name << ": " << root.re << " " << root.im << " r " << root.radius;
  }
  for (size_t i = 0; i < reference.Count(); ++i) {
    const bool real = arb_is_zero(acb_imagref(reference.Root(i))) != 0;
    // With real roots only, a non-real root must be met by no disc at all, so a real root's disc
    // has to stay clear of nearby complex ones too.
    const int expected = which == RootSet::kAll || real ? 1 : 0;
    EXPECT_EQ(heldBy[i], expected) << name << ": reference root " << i;
  }
  arb_clear(relative);
  arb_clear(distance);
  arb_clear(allowed);
}

// Distinct discs apart; real roots first, ascending, with im "0"; then pairs, the upper root
// first and its mirror image next, by real part.
void CheckDiscsApartAndInOrder(const IsolatedRoots& got, const std::string& name) {
  // 65536 bits, well above the roughly 3322 bits of a text with 1000 digits, so reading the
  // decimals hardly blurs the comparisons.
  const slong prec = 1 << 16;
  const size_t count = got.roots.size();
  // Index of the first non-real root, or the count if there is none. A real root listed after a
  // pair then fails the first check in the loop.
  size_t firstPair = 0;
  while (firstPair < count && got.roots[firstPair].real) ++firstPair;
  for (size_t i = 0; i < count; ++i) {
    const IsolatedRoot& root = got.roots[i];
    EXPECT_EQ(root.real, i < firstPair) << name << ": root " << i;
    if (root.real) {
      EXPECT_EQ(root.im, "0") << name << ": root " << i;
    }
    // Counted from firstPair, even offsets are upper roots and odd ones their mirrors. The pair is
    // compared as text, so the mirror must repeat the same digits and radius with only a minus
    // added.
    if (!root.real && (i - firstPair) % 2 == 1) {
      const IsolatedRoot& upper = got.roots[i - 1];
      EXPECT_NE(upper.im[0], '-') << name << ": root " << i - 1;
      EXPECT_EQ(root.re, upper.re) << name << ": root " << i;
      EXPECT_EQ(root.im, "-" + upper.im) << name << ": root " << i;
      EXPECT_EQ(root.radius, upper.radius) << name << ": root " << i;
    }
    const Parsed a(root, prec);
    for (size_t j = 0; j < i; ++j) {
      const Parsed b(got.roots[j], prec);
      arb_t distance;
      arb_t radii;
      arb_init(distance);
      arb_init(radii);
      DistanceTo(distance, a, b.centre, prec);
      arb_add(radii, a.radius, b.radius, prec);
      // The inequality is strict and must be proven, so discs that merely touch fail as well.
      EXPECT_TRUE(arb_gt(distance, radii)) << name << ": roots " << j << " and " << i;
      const bool bothReal = i < firstPair;
      // Neighbouring entries are left out because a root and its mirror have the same real part,
      // and two inexact balls of one text cannot be proven ordered. Pairs are still compared
      // through their upper roots, two places apart.
      const bool bothPairs = j >= firstPair && j + 1 != i;
      if (bothReal || bothPairs) {
        // Real roots must strictly ascend. Pairs may share a real part, as in (x² + 1)(x² + 4),
        // where it is exactly 0 and arb_le can be proven.
        EXPECT_TRUE(bothReal ? arb_lt(acb_realref(b.centre), acb_realref(a.centre))
                             : arb_le(acb_realref(b.centre), acb_realref(a.centre)))
            << name << ": roots " << j << " and " << i;
      }
      arb_clear(distance);
      arb_clear(radii);
    }
  }
}

struct Expected {
  // A prefix is enough because how many digits are written may vary; the numerical accuracy is
  // proven separately against the reference.
  std::string re;  // the written text starts with it
  std::string im;  // the written text starts with it
  const char* radius;  // the whole text; nullptr: any
  int multiplicity;
};

struct Case {
  const char* name;
  std::vector<Factor> factors;
  // Significant digits asked for; 0 selects the 2^-64 relative radius in the check.
  int digits;
  RootSet which;
  std::vector<Expected> expected;  // empty: only the count and the checks above
  // Distinct roots, not counted with multiplicity: x³(x − 1) has 2.
  size_t count;
};

// Solves one case, compares the expected texts, then proves the discs against the reference and
// against each other. A failed ASSERT leaves this function only, so the calling loop still runs
// the remaining cases.
void CheckCase(const Case& c) {
  const Polynomial polynomial(c.factors);
  const IsolatedRoots got = IsolateRoots(polynomial.get(), c.digits, c.which);
  ASSERT_TRUE(got.complete) << c.name;
  // Must be fatal: the loop below indexes got.roots by the expected entries, which a case may list
  // only in part but never beyond its count.
  ASSERT_EQ(got.roots.size(), c.count) << c.name;
  for (size_t i = 0; i < c.expected.size(); ++i) {
    const IsolatedRoot& root = got.roots[i];
    const Expected& want = c.expected[i];
    // A written text shorter than the expected prefix compares unequal too, so missing digits are
    // noticed.
    EXPECT_EQ(root.re.compare(0, want.re.size(), want.re), 0) << c.name << ": " << root.re;
    EXPECT_EQ(root.im.compare(0, want.im.size(), want.im), 0) << c.name << ": " << root.im;
    if (want.radius != nullptr) {
      EXPECT_EQ(root.radius, want.radius) << c.name << ": " << i;
    }
    EXPECT_EQ(root.multiplicity, want.multiplicity) << c.name << ": " << root.re;
  }
  CheckDiscsHoldTheRoots(polynomial.get(), got, c.digits, c.which, c.name);
  CheckDiscsApartAndInOrder(got, c.name);
}

// Fifty decimals, cut and not rounded. The next digit is 8, so a text rounded at exactly this
// length would end in 5 and not match; the output has to carry further digits.
const char kSqrt2[] = "1.41421356237309504880168872420969807856967187537694";

std::vector<Factor> Wilkinson(int n) {
  std::vector<Factor> factors;
  for (int i = 1; i <= n; ++i) factors.push_back({{"1", std::to_string(-i)}, 1});
  return factors;
}

std::vector<Factor> PowersOfHalf(int n) {
  std::vector<Factor> factors;
  // SetCoefficient reads "-2^-3" as −1/8, which puts the root at +1/8. The discs are listed
  // ascending, so the largest i comes first: 2^-12 = 0.000244140625.
  for (int i = 1; i <= n; ++i) factors.push_back({{"1", "-2^-" + std::to_string(i)}, 1});
  return factors;
}

// Rational roots with a finite decimal are expected in full, with radius "0", even when only 10
// digits are asked for. In the close pair the second factor is 2^60·x − (2^60 + 1), so its root is
// 1 + 2^-60, whose decimal ends after 60 places. A radius of nullptr leaves the radius text open,
// as for 1/3, and the reference check alone bounds it.
TEST(IsolateRootsTest, ExactRationalRoots) {
  const std::vector<Case> cases = {
      {"(x - 1/10)^2", {{{"1", "-1/10"}, 2}}, 0, RootSet::kAll, {{"0.1", "0", "0", 2}}, 1},
      {"x^3 (x - 1)", {{{"1", "0"}, 3}, {{"1", "-1"}, 1}}, 0, RootSet::kAll,
       {{"0", "0", "0", 3}, {"1", "0", "0", 1}}, 2},
      {"Wilkinson's 20", Wilkinson(20), 0, RootSet::kAll,
       {{"1", "0", "0", 1}, {"2", "0", "0", 1}, {"3", "0", "0", 1}}, 20},
      {"2^-i, i = 1..12", PowersOfHalf(12), 10, RootSet::kAll,
       {{"0.000244140625", "0", "0", 1}, {"0.00048828125", "0", "0", 1}}, 12},
      {"roots 2^-60 apart", {{{"1", "-1"}, 2}, {{"1152921504606846976", "-1152921504606846977"}, 1}},
       0, RootSet::kAll,
       {{"1", "0", "0", 2},
        {"1.000000000000000000867361737988403547205962240695953369140625", "0", "0", 1}},
       2},
      // Beyond the 80-bit exponent range, typed exactly.
      {"x - 10^5000", {{{"1", "-10^5000"}, 1}}, 0, RootSet::kAll, {{"1e5000", "0", "0", 1}}, 1},
      {"x^2 - 10^9000", {{{"1", "0", "-10^9000"}, 1}}, 0, RootSet::kAll,
       {{"-1e4500", "0", "0", 1}, {"1e4500", "0", "0", 1}}, 2},
      {"x - 3.4e-9000", {{{"10^9001", "-34"}, 1}}, 0, RootSet::kAll,
       {{"3.4e-9000", "0", "0", 1}}, 1},
      // A rational without a finite decimal: written to the digits asked.
      {"3x - 1 to 30 digits", {{{"3", "-1"}, 1}}, 30, RootSet::kAll,
       {{"0.333333333333333333333333333333", "0", nullptr, 1}}, 1},
      {"(x - 10^6)^3 (x^2 + 1)", {{{"1", "-10^6"}, 3}, {{"1", "0", "1"}, 1}}, 0, RootSet::kAll,
       {{"1000000", "0", "0", 3}, {"0", "1", nullptr, 1}, {"0", "-1", nullptr, 1}}, 3},
  };
  for (const Case& c : cases) CheckCase(c);
}

// A degree-n integer polynomial with scattered coefficients from -100 to 100, monic.
std::vector<Factor> Scattered(int n) {
  Factor f{{"1"}, 1};
  // A fixed formula, so each run sees the same polynomial: i = 1 gives 7919 % 201 − 100 = −20, i =
  // 2 gives 60, i = 3 gives −61.
  for (int i = 1; i <= n; ++i) f.coefficients.push_back(std::to_string((i * 7919) % 201 - 100));
  return {f};
}

// Mignotte's x^20 − 2(100x − 1)²: two real roots some 10^-22 apart near 1/100.
const Factor kMignotte = {{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                           "0", "0", "0", "0", "-20000", "400", "-2"},
                          1};

// (x − 1)² − 3·2^-122, irreducible: 1 ± √3·2^-61.
const Factor kNearPair = {{"5316911983139663491615228241121378304",
                           "-10633823966279326983230456482242756608",
                           "5316911983139663491615228241121378301"},
                          1};

// Here the radius text is left open and the reference check bounds it. In the 5-digit case the
// roots are about 1.5e-18 apart, so a radius near 1e-5 would satisfy the digits but not the
// separation. Cases with no expected texts rely on the count and the disc checks. In the last one
// the exponent 2 sits on x² − 2 alone, so 60 simple and 2 double roots give 62 discs.
TEST(IsolateRootsTest, IrrationalRoots) {
  const std::string sqrt2 = kSqrt2;
  const std::vector<Case> cases = {
      {"x^2 - 2 to 50 digits", {{{"1", "0", "-2"}, 1}}, 50, RootSet::kAll,
       {{"-" + sqrt2, "0", nullptr, 1}, {sqrt2, "0", nullptr, 1}}, 2},
      {"(x^2 - 2)^3", {{{"1", "0", "-2"}, 3}}, 0, RootSet::kAll,
       {{"-1.4142135623730950488", "0", nullptr, 3}, {"1.4142135623730950488", "0", nullptr, 3}},
       2},
      {"x^2 - 2·10^9000", {{{"10^-9000", "0", "-2"}, 1}}, 20, RootSet::kAll,
       {{"-1.4142135623730950488", "0", nullptr, 1}, {"1.4142135623730950488", "0", nullptr, 1}},
       2},
      {"(x^2 + 1)(x^2 + 4)", {{{"1", "0", "1"}, 1}, {{"1", "0", "4"}, 1}}, 0, RootSet::kAll,
       {{"0", "1", nullptr, 1}, {"0", "-1", nullptr, 1}, {"0", "2", nullptr, 1},
        {"0", "-2", nullptr, 1}},
       4},
      {"x^4 + 1", {{{"1", "0", "0", "0", "1"}, 1}}, 0, RootSet::kAll,
       {{"-0.7071067811865475244", "0.7071067811865475244", nullptr, 1},
        {"-0.7071067811865475244", "-0.7071067811865475244", nullptr, 1},
        {"0.7071067811865475244", "0.7071067811865475244", nullptr, 1},
        {"0.7071067811865475244", "-0.7071067811865475244", nullptr, 1}},
       4},
      {"x^2/2 - 1/3", {{{"1/2", "0", "-1/3"}, 1}}, 0, RootSet::kAll,
       {{"-0.81649658092772603273", "0", nullptr, 1}, {"0.81649658092772603273", "0", nullptr, 1}},
       2},
      {"x^3 - 2 to 1000 digits", {{{"1", "0", "0", "-2"}, 1}}, 1000, RootSet::kAll,
       {{"1.2599210498948731647672106", "0", nullptr, 1},
        {"-0.62996052494743658238", "1.09112363597172140356", nullptr, 1},
        {"-0.62996052494743658238", "-1.09112363597172140356", nullptr, 1}},
       3},
      // Roots closer than the digits asked: the discs still come out apart.
      {"1 ± √3·2^-61 to 5 digits", {kNearPair}, 5, RootSet::kAll,
       {{"0.99999999999999999", "0", nullptr, 1}, {"1.00000000000000000", "0", nullptr, 1}}, 2},
      {"1 ± √3·2^-61, and 1", {kNearPair, {{"1", "-1"}, 2}}, 0, RootSet::kAll,
       {{"0.99999999999999999924884", "0", nullptr, 1}, {"1", "0", "0", 2},
        {"1.00000000000000000075115", "0", nullptr, 1}},
       3},
      {"Mignotte's", {kMignotte}, 0, RootSet::kAll, {}, 20},
      // Moduli 10^600 apart in one irreducible factor, and a tower of them.
      {"x^2 + 10^300 x + 1", {{{"1", "10^300", "1"}, 1}}, 10, RootSet::kAll,
       {{"-1e300", "0", nullptr, 1}, {"-1e-300", "0", nullptr, 1}}, 2},
      {"x^3 - 10^200 x^2 + 10^100 x - 3", {{{"1", "-10^200", "10^100", "-3"}, 1}}, 0,
       RootSet::kAll, {}, 3},
      {"scattered, degree 30", Scattered(30), 0, RootSet::kAll, {}, 30},
      {"scattered, degree 30, to 100 digits", Scattered(30), 100, RootSet::kAll, {}, 30},
      {"scattered, degree 60, squared", {Scattered(60)[0], {{"1", "0", "-2"}, 2}}, 0, RootSet::kAll,
       {}, 62},
  };
  for (const Case& c : cases) CheckCase(c);
}

// The roots are ±√2·10^4500 and 3·10^-9000, so the tiny one stands in the middle of the ascending
// order. CheckCase compares only the start of a text and would not see the exponent, hence the
// separate checks on the endings.
TEST(IsolateRootsTest, IrrationalRootsBeyondTheBinaryRangeInExponentForm) {
  const Polynomial polynomial({{{"10^-9000", "0", "-2"}, 1}, {{"10^9000", "-3"}, 1}});
  const IsolatedRoots got = IsolateRoots(polynomial.get(), 0, RootSet::kAll);
  ASSERT_TRUE(got.complete);
  ASSERT_EQ(got.roots.size(), 3u);
  EXPECT_EQ(got.roots[0].re.substr(got.roots[0].re.size() - 5), "e4500");
  // Together with the ending below, this pins the whole text to 3e-9000.
  EXPECT_EQ(got.roots[1].re.substr(0, 4), "3e-9");
  EXPECT_EQ(got.roots[1].re.substr(got.roots[1].re.size() - 6), "e-9000");
  EXPECT_EQ(got.roots[2].re.substr(got.roots[2].re.size() - 5), "e4500");
  CheckDiscsHoldTheRoots(polynomial.get(), got, 0, RootSet::kAll, "beyond the binary range");
  CheckDiscsApartAndInOrder(got, "beyond the binary range");
}

// The counts cover real roots only, and x⁴ + 1 must give a complete but empty result. In the last
// case the quadratic is 2^120·(3x − 1)² + 9, with roots 1/3 ± 2^-60·i. Five digits would allow a
// radius near 3e-6, yet the disc around 1/3 has to stay below about 8.7e-19 to keep the pair
// outside.
TEST(IsolateRootsTest, RealRootsOnly) {
  const std::vector<Case> cases = {
      {"x^3 - 2", {{{"1", "0", "0", "-2"}, 1}}, 0, RootSet::kRealOnly,
       {{"1.2599210498948731647", "0", nullptr, 1}}, 1},
      {"(x^2 + 1)(x - 3)^2", {{{"1", "0", "1"}, 1}, {{"1", "-3"}, 2}}, 0, RootSet::kRealOnly,
       {{"3", "0", "0", 2}}, 1},
      {"x^4 + 1", {{{"1", "0", "0", "0", "1"}, 1}}, 0, RootSet::kRealOnly, {}, 0},
      {"Mignotte's", {kMignotte}, 10, RootSet::kRealOnly, {}, 4},
      // 1/3 ± 2^-60·i beside 1/3: the written disc of the real root leaves the pair out too.
      {"1/3 and 1/3 ± 2^-60 i", {{{"3", "-1"}, 1}, {{"11963051962064242856134263542523101184",
                                                    "-7975367974709495237422842361682067456",
                                                    "1329227995784915872903807060280344585"},
                                                   1}},
       5, RootSet::kRealOnly, {{"0.33333", "0", nullptr, 1}}, 1},
  };
  for (const Case& c : cases) CheckCase(c);
}

}  // namespace
}  // namespace tornal
