#include "batch/kept_promises.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/extended_layout.h"

namespace tornal {
namespace {

// Moduli where the 64-bit proof's evaluations are far from overflow and underflow; beyond
// them the isolation answers. Roots up to about 1e460 and down to about 1e-1400 were seen
// to get discs too small there.
constexpr long double kSmallestSafeModulus = 0x1p-3000L;
constexpr long double kLargestSafeModulus = 0x1p1000L;

long double Modulus(const CertifiedRoot& root) { return std::hypot(root.re, root.im); }

bool SafeModulus(const CertifiedRoot& root) {
  // The modulus is within sqrt(2) of the larger part: most roots are decided without it.
  const long double re = std::fabs(root.re);
  const long double im = std::fabs(root.im);
  const long double larger = re > im ? re : im;
  if (larger >= kSmallestSafeModulus && larger <= kLargestSafeModulus / 2) return true;
  const long double modulus = Modulus(root);
  return modulus == 0 || (modulus >= kSmallestSafeModulus && modulus <= kLargestSafeModulus);
}

// An m-fold root the answer can stand for: m copies of one exact value, proven (radius 0).
bool ProvenMultiple(const CertifiedRoot* roots, int count, int i) {
  const CertifiedRoot& root = roots[i];
  if (root.radius != 0) return false;
  int copies = 0;
  for (int j = 0; j < count; ++j) {
    const CertifiedRoot& other = roots[j];
    const bool same = other.re == root.re && other.im == root.im;
    if (same && (other.radius != 0 || other.multiplicity != root.multiplicity)) return false;
    copies += same;
  }
  return copies == root.multiplicity;
}

// How far the written disc of a root reaches from its value: the digits err by `digits` at
// most, and the written radius is the radius widened by them and rounded up to two
// significant digits, which adds at most a tenth (batch_written_root.cpp).
struct Reach {
  long double digits;
  long double radius;
};

Reach ReachOf(const CertifiedRoot& root, const WrittenRoot& written) {
  const long double digits = written.rounding;
  return {digits, (root.radius + digits) * 1.1L * (1 + 0x1p-50L)};
}

// The radius as written, the digits' rounding in it: a root exact in binary but not in 21
// digits is as wide as its digits are far from it. tenth is 10^-digits.
bool NarrowEnough(const CertifiedRoot& root, const Reach& reach, int digits, long double tenth) {
  if (digits == 0 || reach.radius == 0) return true;
  return reach.radius <= Modulus(root) * tenth * (1 - 0x1p-60L);
}

// The written discs of two distinct roots are apart: the gap between the values, less what
// the digits move each centre, is more than the two written radii, with room for the
// roundings of the squares (a few ulps, covered by 2^-56).
bool WrittenApart(const CertifiedRoot& a, const Reach& ra, const CertifiedRoot& b,
                  const Reach& rb) {
  const long double dre = a.re - b.re;
  const long double dim = a.im - b.im;
  const long double need = (ra.radius + rb.radius + ra.digits + rb.digits) * (1 + 0x1p-56L);
  return (dre * dre + dim * dim) * (1 - 0x1p-56L) > need * need;
}

// The largest radius and the largest digits' error of the reaches taken, in any order.
struct WidestReach {
  long double radius = 0;
  long double digits = 0;

  void Take(const Reach& reach) {
    if (reach.radius > radius) radius = reach.radius;
    if (reach.digits > digits) digits = reach.digits;
  }
  // Above every need of WrittenApart: the same sums, larger term by term, so larger after
  // every rounding.
  long double Need() const { return (radius + radius + digits + digits) * (1 + 0x1p-56L); }
};

// Up to this many roots every pair is looked at: sorting them costs more than it spares.
constexpr int kPairsWithoutSort = 12;

// Whether the gap of the real parts alone, which WrittenApart's squared gap is at least (the
// squares round the same for either sign, and adding dim² cannot lower the sum), exceeds the
// widest need, which every need is at most: then the two are apart.
bool FarApart(long double gap, long double far) { return gap * gap * (1 - 0x1p-56L) > far; }

// Whether the two distinct roots i < j have written discs apart, or are not distinct.
bool PairApart(const CertifiedRoot* roots, const Reach* reach, int i, int j) {
  const bool same =
      roots[i].re == roots[j].re && roots[i].im == roots[j].im && roots[i].radius == 0;
  return same || WrittenApart(roots[i], reach[i], roots[j], reach[j]);
}

// Whether every two distinct roots have written discs apart. By increasing real part, a root
// is compared only with those after it until the pair is FarApart: the roots beyond are apart.
// Each pair is judged in the order of its indices, as every sum there rounds. Few roots are
// taken pair by pair, those FarApart passed over: the same pairs are judged either way.
bool AllWrittenApart(const CertifiedRoot* roots, const Reach* reach, int* order, int count,
                     long double widestNeed) {
  const long double far = widestNeed * widestNeed;
  if (count <= kPairsWithoutSort) {
    for (int i = 0; i < count; ++i) {
      for (int j = i + 1; j < count; ++j) {
        if (!FarApart(roots[j].re - roots[i].re, far) && !PairApart(roots, reach, i, j)) {
          return false;
        }
      }
    }
    return true;
  }
  for (int i = 0; i < count; ++i) order[i] = i;
  std::sort(order, order + count, [roots](int a, int b) { return roots[a].re < roots[b].re; });
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      if (FarApart(roots[order[b]].re - roots[order[a]].re, far)) break;
      const int i = order[a] < order[b] ? order[a] : order[b];
      const int j = order[a] < order[b] ? order[b] : order[a];
      if (!PairApart(roots, reach, i, j)) return false;
    }
  }
  return true;
}

// Whether root i is the exact conjugate of root i − 1 with the same radius: its reach and
// its other checks but the multiplicity's are the same to the bit.
bool MirrorsTheOneBefore(const CertifiedRoot* roots, int i) {
  if (i == 0 || roots[i].im == 0) return false;
  const CertifiedRoot& before = roots[i - 1];
  return roots[i].re == before.re && roots[i].im == -before.im && roots[i].radius == before.radius;
}

// Whether a root of x^degree·(c[0] + c[1]·x^-1 + ... + c[degree]·x^-degree), c[0] != 0, has
// a modulus above 2^bits, by the lower bound (|c[k]| / (C(n,k)·|c[0]|))^(1/k) on the largest
// root that |c[k]/c[0]|, a sum of C(n,k) products of k roots, gives for every k; C(n,k) < 2^n
// and the binary exponents are log2 |c| rounded down.
bool RootAbove(const long double* c, int step, int degree, long bits) {
  const long lead = std::ilogb(c[0]);
  for (int k = 1; k <= degree; ++k) {
    const long double next = c[k * step];
    if (next != 0 && std::ilogb(next) - lead - 1 - degree > bits * k) return true;
  }
  return false;
}

// RootAbove needs exponents further apart than the safe moduli's for any degree here: where
// every nonzero coefficient is normal and their exponents span less, neither bound can fire.
constexpr unsigned kExponentSpanThatCannotFire = 1000;

// Whether the exponents of the nonzero coefficients, all normal, span so little that no root
// can be proven beyond the safe moduli. Read from the layout: ilogb on every line costs.
bool NarrowExponents(const Polynomial& equation) {
  unsigned low = kExtendedSpecialExponent;
  unsigned high = 0;
  for (int i = 0; i <= equation.degree; ++i) {
    if (equation.coef[i] == 0) continue;
    const unsigned e = LayoutOf(equation.coef[i]).biasedExponent;
    if (e == 0 || e == kExtendedSpecialExponent) return false;
    if (e < low) low = e;
    if (e > high) high = e;
  }
  return high - low <= kExponentSpanThatCannotFire;
}

}  // namespace

bool RootBeyondSafeModuli(const Polynomial& equation) {
  if (NarrowExponents(equation)) return false;
  const int n = equation.degree;
  for (int i = 0; i <= n; ++i) {
    if (!std::isfinite(equation.coef[i])) return false;
  }
  int lowest = 0;
  while (lowest < n && equation.coef[lowest] == 0) ++lowest;
  if (lowest == n || equation.coef[n] == 0) return false;
  // The largest root from the leading coefficient down; the smallest nonzero one as the
  // largest root of the reversed equation, from the lowest nonzero coefficient up.
  return RootAbove(equation.coef + n, -1, n, std::ilogb(kLargestSafeModulus)) ||
         RootAbove(equation.coef + lowest, 1, n - lowest, -std::ilogb(kSmallestSafeModulus));
}

bool KeepsThePromises(const WrittenRoots& written, const Asked& asked) {
  const CertifiedRoot* const roots = written.roots();
  const int count = written.count();
  // On the stack up to the engine's degree: every line of an ordinary run comes here.
  Reach fixed[kMaxDegree];
  int fixedOrder[kMaxDegree];
  const bool grows = count > kMaxDegree;
  std::vector<Reach> grown(grows ? static_cast<std::size_t>(count) : 0);
  std::vector<int> grownOrder(grows ? static_cast<std::size_t>(count) : 0);
  Reach* const reach = grows ? grown.data() : fixed;
  int* const order = grows ? grownOrder.data() : fixedOrder;
  const long double tenth = asked.digits == 0 ? 1 : std::pow(10.0L, -asked.digits);
  // Of every reach: a mirror's is the one before it, which changes no largest.
  WidestReach widest;
  for (int i = 0; i < count; ++i) {
    const CertifiedRoot& root = roots[i];
    if (root.multiplicity > 1 && !ProvenMultiple(roots, count, i)) return false;
    if (MirrorsTheOneBefore(roots, i)) {
      reach[i] = reach[i - 1];
      continue;
    }
    if (!std::isfinite(root.radius) || !SafeModulus(root)) return false;
    reach[i] = ReachOf(root, written[i]);
    widest.Take(reach[i]);
    if (!NarrowEnough(root, reach[i], asked.digits, tenth)) return false;
    // A root off the axis whose disc meets it might be real.
    if (asked.realOnly && root.im != 0 && root.radius >= std::fabs(root.im)) return false;
  }
  return AllWrittenApart(roots, reach, order, count, widest.Need());
}

}  // namespace tornal
