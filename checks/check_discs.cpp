// Every comparison in arb balls around the exact values of the answer: a ball far narrower than
// any radius decides nearly every inclusion and overlap, and the rest are counted as undecided
// rather than guessed.
#include "checks/check_discs.h"

#include <arb.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>

namespace tornal {
namespace bench {
namespace {

// Far beyond the 64 bits of the answer: a ball computed here is decided unless the quantities
// it compares agree to some 250 bits.
constexpr long kWorkingBits = 256;

// Arb's comparisons are true only when they hold for every pair of points in the two balls, so
// "not surely <=" does not mean ">". The third value covers balls that straddle the bound.
enum class Decision { kYes, kNo, kUndecided };

// Equality counts as kYes, so discs are closed: a root on the rim is inside, and tangent discs
// overlap.
Decision Compare(const arb_t distance, const arb_t bound) {
  if (arb_le(distance, bound)) return Decision::kYes;
  if (arb_gt(distance, bound)) return Decision::kNo;
  return Decision::kUndecided;
}

// An answer's root as exact Arb values, so that later rounding comes only from the arithmetic on
// them. With an infinite radius, radius_ stays 0 and means nothing, so Holds and Overlaps must
// test infinite_ before they compare.
class Disc {
 public:
  explicit Disc(const CertifiedRoot& root)
      : infinite_(std::isinf(root.radius)), zero_(root.radius == 0) {
    acb_init(centre_);
    arb_init(radius_);
    // Only midpoints are written. The error radii stay at the 0 that init gave them, which makes
    // each value a point and not an interval.
    SetExact(arb_midref(acb_realref(centre_)), root.re);
    SetExact(arb_midref(acb_imagref(centre_)), root.im);
    if (!infinite_) SetExact(arb_midref(radius_), root.radius);
  }
  ~Disc() {
    acb_clear(centre_);
    arb_clear(radius_);
  }
  // The Arb members own memory that the destructor clears, so a memberwise copy would clear it
  // twice.
  Disc(const Disc&) = delete;
  Disc& operator=(const Disc&) = delete;

  // Whether the disc holds the root in `ball`; exact says the ball is the root itself.
  Decision Holds(const acb_t ball, bool exact) const {
    if (infinite_) return Decision::kYes;
    // A disc of radius 0 is a single point, which an inexact ball can never confirm as the root.
    // The answer is kNo and not kUndecided, so CheckDiscs reports the root as outside unless
    // another disc holds it.
    if (zero_ && !exact) return Decision::kNo;
    arb_t distance;
    arb_init(distance);
    Distance(distance, ball);
    const Decision decision = Compare(distance, radius_);
    arb_clear(distance);
    return decision;
  }

  Decision Overlaps(const Disc& other) const {
    if (infinite_ || other.infinite_) return Decision::kYes;
    arb_t distance;
    arb_t reach;
    arb_init(distance);
    arb_init(reach);
    Distance(distance, other.centre_);
    arb_add(reach, radius_, other.radius_, kWorkingBits);
    const Decision decision = Compare(distance, reach);
    arb_clear(distance);
    arb_clear(reach);
    return decision;
  }

  // Leaves in out, which the caller must have initialised, a ball around |point - centre| that
  // carries both the point's own error and the rounding, so Compare stays rigorous.
  void Distance(arb_t out, const acb_t point) const {
    acb_t difference;
    acb_init(difference);
    acb_sub(difference, point, centre_, kWorkingBits);
    acb_abs(out, difference, kWorkingBits);
    acb_clear(difference);
  }

 private:
  bool infinite_;
  bool zero_;
  acb_t centre_;
  arb_t radius_;
};

// Union-find lookup with path halving, which is why parent is not const. With 0→1→2→3, Find(0)
// points 0 at 2, moves to 2 and returns 3.
int Find(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// Drops the ball's error radius, so the result suits the reported figures but not an inclusion or
// overlap decision.
double ToDouble(const arb_t x) { return arf_get_d(arb_midref(x), ARF_RND_NEAR); }

double Modulus(const acb_t z) {
  arb_t m;
  arb_init(m);
  acb_abs(m, z, kWorkingBits);
  const double value = ToDouble(m);
  arb_clear(m);
  return value;
}

// Hexadecimal floating point shows every bit of the long double, so a reported equation or disc
// can be reproduced exactly.
std::string Hex(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kSolved:
      return "solved";
    case Outcome::kGaveUp:
      return "gave up";
    case Outcome::kFallback:
      return "fallback";
    case Outcome::kZeroPolynomial:
      return "zero polynomial";
    case Outcome::kNonzeroConstant:
      return "nonzero constant";
    case Outcome::kNonFiniteCoefficient:
      return "non-finite coefficient";
  }
  return "?";
}

std::string RootText(const CertifiedRoot& r) {
  return "(" + Hex(r.re) + ", " + Hex(r.im) + ") r " + Hex(r.radius) + " m " +
         std::to_string(r.multiplicity);
}

std::string ReferenceText(const ReferenceRoots& reference, int i) {
  // Arb allocates these strings. They are copied into s before flint_free releases them.
  char* re = arb_get_str(acb_realref(reference.Root(i)), 25, 0);
  char* im = arb_get_str(acb_imagref(reference.Root(i)), 25, 0);
  const std::string s =
      std::string("(") + re + ", " + im + ") m " + std::to_string(reference.Multiplicity(i));
  flint_free(re);
  flint_free(im);
  return s;
}

}  // namespace

std::string HexEquation(const Polynomial& P) {
  std::string text;
  for (int i = P.degree; i >= 0; --i) text += (i == P.degree ? "" : " ") + Hex(P.coef[i]);
  return text;
}

// Rejects malformed answers first, then joins overlapping discs into components, assigns each
// reference root to one, compares the counts, and finally collects accuracy figures from
// components that hold a single distinct root.
DiscCheck CheckDiscs(const Polynomial& P, const CertifiedAnswer& answer,
                     const ReferenceRoots& reference) {
  DiscCheck check;
  if (answer.outcome != Outcome::kSolved && answer.outcome != Outcome::kFallback) {
    check.violations.push_back(std::string("outcome: ") + OutcomeName(answer.outcome));
    return check;
  }
  if (answer.count != P.degree) {
    check.violations.push_back("count " + std::to_string(answer.count) + " for degree " +
                               std::to_string(P.degree));
    return check;
  }
  const int n = answer.count;
  for (int i = 0; i < n; ++i) {
    const CertifiedRoot& r = answer.roots[i];
    // NaN fails every ordered comparison, so radius < 0 would miss it and isnan is needed. An
    // infinite radius is allowed through and counted.
    if (!std::isfinite(r.re) || !std::isfinite(r.im) || std::isnan(r.radius) || r.radius < 0) {
      check.violations.push_back("not a disc: root " + std::to_string(i) + " " + RootText(r));
      return check;
    }
    if (std::isinf(r.radius)) ++check.infiniteRadii;
  }

  std::vector<std::unique_ptr<Disc>> discs;
  for (int i = 0; i < n; ++i) discs.push_back(std::make_unique<Disc>(answer.roots[i]));
  std::vector<int> parent(n);
  std::iota(parent.begin(), parent.end(), 0);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const Decision overlap = discs[i]->Overlaps(*discs[j]);
      if (overlap == Decision::kUndecided) ++check.undecided;
      // Overlap is joined transitively: if 0 meets 1 and 1 meets 2, parent becomes 0→1→2 and
      // size[2] is 3, even when 0 and 2 are apart.
      if (overlap == Decision::kYes) parent[Find(parent, i)] = Find(parent, j);
    }
  }
  std::vector<int> size(n, 0);
  for (int i = 0; i < n; ++i) ++size[Find(parent, i)];

  // Per component: the roots it holds, with multiplicity, and which reference roots they are.
  std::vector<int> held(n, 0);
  std::vector<std::vector<int>> holders(n);
  for (int k = 0; k < reference.Count(); ++k) {
    int inside = -1;
    bool undecided = false;
    // The first disc that surely holds the root is enough: any other disc holding it shares that
    // point and so overlaps the first. An earlier undecided disc no longer matters once one says
    // yes.
    for (int i = 0; i < n && inside < 0; ++i) {
      const Decision d = discs[i]->Holds(reference.Root(k), reference.Exact(k));
      if (d == Decision::kYes) inside = i;
      if (d == Decision::kUndecided) undecided = true;
    }
    if (inside < 0) {
      if (undecided) ++check.undecided;
      check.violations.push_back(
          std::string(undecided ? "undecided inclusion" : "outside every disc") + ": " +
          ReferenceText(reference, k));
      // The root is added to no component, so the count comparison below can report the same miss
      // again.
      continue;
    }
    const int c = Find(parent, inside);
    held[c] += reference.Multiplicity(k);
    holders[c].push_back(k);
  }
  for (int i = 0; i < n; ++i) {
    const int c = Find(parent, i);
    // c == i picks the component's representative, so a wrong count is reported once, while the
    // multiplicity test below runs for every disc.
    if (c == i && held[c] != size[c]) {
      std::string text = "component of " + std::to_string(size[c]) + " discs holds " +
                         std::to_string(held[c]) + " roots:";
      for (int j = 0; j < n; ++j) {
        if (Find(parent, j) == c) text += " " + RootText(answer.roots[j]) + ";";
      }
      check.violations.push_back(text);
    }
    if (answer.roots[i].multiplicity != size[c]) {
      check.violations.push_back("multiplicity " + std::to_string(answer.roots[i].multiplicity) +
                                 " in a component of " + std::to_string(size[c]) + ": " +
                                 RootText(answer.roots[i]));
    }
  }

  for (int i = 0; i < n; ++i) {
    const int c = Find(parent, i);
    // Three overlapping discs around one triple root pass; two discs sharing two simple roots do
    // not, since no single root could be measured against them.
    if (c != i || holders[c].size() != 1 || held[c] != size[c]) continue;
    const int k = holders[c][0];
    const double modulus = Modulus(reference.Root(k));
    // Relative figures would divide by zero for a root at the origin.
    if (modulus == 0) continue;
    double largest = 0;
    for (int j = 0; j < n; ++j) {
      if (Find(parent, j) == c)
        largest = std::fmax(largest, static_cast<double>(answer.roots[j].radius));
    }
    if (reference.Multiplicity(k) > 1) {
      check.multiples.push_back({reference.Multiplicity(k), largest, largest / modulus});
      continue;
    }
    // Here the multiplicity is 1 and held equals size, so the component is this one disc.
    const CertifiedRoot& r = answer.roots[i];
    arb_t distance;
    arb_init(distance);
    discs[i]->Distance(distance, reference.Root(k));
    check.errors.push_back(ToDouble(distance) / modulus);
    arb_clear(distance);
    check.radii.push_back(static_cast<double>(r.radius) / modulus);
    // arb_is_zero needs an exact zero, so a root whose imaginary part is merely a ball around 0 is
    // not counted.
    if (arb_is_zero(acb_imagref(reference.Root(k))) && r.im != 0 && std::fabs(r.im) <= r.radius) {
      ++check.realWithImaginaryPart;
    }
  }
  return check;
}

}  // namespace bench
}  // namespace tornal
