// The certified answer on every equation of the committed sets (the seeded classes, and the
// equations that once broke the answer), at both efforts, against the roots Arb certified for it:
// every root inside a disc, every component of overlapping discs holding as many roots (with
// multiplicity) as it has discs, and that number as every disc's multiplicity.
//
// The check is conservative in long double: a root counts as inside a disc, and two discs as
// overlapping, only where an upper bound on the distance proves it. A root is written as a long
// double and a rest with a bound on what is left, so that radii below the spacing of long
// doubles are tested too, and the distance to a centre is taken without rounding first. Every
// rounding is covered
// by a relative margin of 2^-56 (over a hundred times the error of the few operations bounded)
// and an absolute one of the least subnormal. Components joined only by proven overlaps are
// parts of the true components, so equal counts in every part mean equal counts in the whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "answer/answer.h"
#include "tests/certified/read_certified_set.h"

namespace tornal {
namespace certified {
namespace {

constexpr long double kMargin = 0x1p-56L;
constexpr long double kTiny = std::numeric_limits<long double>::denorm_min();
// Enough failures to show what is wrong, without drowning the log.
constexpr int kReportedFailures = 10;

// At least |hi + lo - z|. hi - z is split exactly into s + e (Knuth's two-sum); the two
// roundings of (s + (e + lo)) are each below 2^-64 of the terms they add, covered by kMargin.
long double PartAbove(long double hi, long double lo, long double z) {
  const long double s = hi - z;
  const long double back = s - hi;
  const long double e = (hi - (s - back)) + (-z - back);
  const long double d = std::fabs(s + (e + lo));
  const long double terms = std::fabs(s) + std::fabs(e) + std::fabs(lo);
  return terms == 0 ? 0 : d + terms * kMargin + kTiny;
}

// At least sqrt(a² + b²), for a, b >= 0; 0 exactly when both are.
long double HypotAbove(long double a, long double b) {
  const long double large = std::max(a, b);
  if (large == 0) return 0;
  const long double ratio = std::min(a, b) / large;
  return large * std::sqrt(1 + ratio * ratio) * (1 + kMargin) + kTiny;
}

long double DistanceAbove(const ReferenceRoot& r, const CertifiedRoot& z) {
  return HypotAbove(PartAbove(r.reHi, r.reLo, z.re), PartAbove(r.imHi, r.imLo, z.im));
}

long double DistanceAbove(const CertifiedRoot& a, const CertifiedRoot& b) {
  return HypotAbove(PartAbove(a.re, 0, b.re), PartAbove(a.im, 0, b.im));
}

// At least a + b, for a, b >= 0.
long double SumAbove(long double a, long double b) {
  return b == 0 ? a : a == 0 ? b : (a + b) * (1 + kMargin);
}

// At most a + b, for a, b >= 0.
long double SumBelow(long double a, long double b) {
  return b == 0 ? a : a == 0 ? b : (a + b) * (1 - kMargin);
}

bool ProvenInside(const ReferenceRoot& root, const CertifiedRoot& disc) {
  if (std::isinf(disc.radius)) return true;
  return SumAbove(DistanceAbove(root, disc), root.bound) <= disc.radius;
}

bool ProvenOverlap(const CertifiedRoot& a, const CertifiedRoot& b) {
  if (std::isinf(a.radius) || std::isinf(b.radius)) return true;
  return DistanceAbove(a, b) <= SumBelow(a.radius, b.radius);
}

int Find(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

std::string Hex(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

std::string Describe(const CertifiedEquation& e, Effort effort) {
  std::string text = e.set + " effort " + std::to_string(static_cast<int>(effort)) + ":";
  for (int i = e.equation.degree; i >= 0; --i) text += " " + Hex(e.equation.coef[i]);
  return text;
}

// What is wrong with the answer to e; empty when nothing is.
std::string Fault(const CertifiedEquation& e, Effort effort) {
  const CertifiedAnswer answer = CertifyEquation(e.equation, effort);
  if (answer.outcome != Outcome::kSolved && answer.outcome != Outcome::kFallback) {
    return "no roots, outcome " + std::to_string(static_cast<int>(answer.outcome));
  }
  const int n = answer.count;
  if (n != e.equation.degree) return std::to_string(n) + " roots";
  std::vector<int> parent(n);
  std::iota(parent.begin(), parent.end(), 0);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (ProvenOverlap(answer.roots[i], answer.roots[j]))
        parent[Find(parent, i)] = Find(parent, j);
    }
  }
  std::vector<int> discs(n, 0);
  std::vector<int> held(n, 0);
  for (int i = 0; i < n; ++i) ++discs[Find(parent, i)];
  for (const ReferenceRoot& root : e.roots) {
    int inside = 0;
    while (inside < n && !ProvenInside(root, answer.roots[inside])) ++inside;
    if (inside == n) return "the root " + Hex(root.reHi) + " " + Hex(root.imHi) + " is in no disc";
    held[Find(parent, inside)] += root.multiplicity;
  }
  for (int i = 0; i < n; ++i) {
    const CertifiedRoot& r = answer.roots[i];
    const int c = Find(parent, i);
    const std::string disc = Hex(r.re) + " " + Hex(r.im) + " radius " + Hex(r.radius);
    if (held[c] != discs[c]) {
      return "the component of " + disc + " has " + std::to_string(discs[c]) + " discs and " +
             std::to_string(held[c]) + " roots";
    }
    if (r.multiplicity != discs[c]) {
      return "multiplicity " + std::to_string(r.multiplicity) + " for " + disc +
             " in a component of " + std::to_string(discs[c]);
    }
  }
  return "";
}

TEST(CertifiedSet, EveryRootIsInADiscAndEveryComponentHoldsItsCount) {
  for (const char* path : {TORNAL_CERTIFIED_SET, TORNAL_FOUND_SET}) {
    std::vector<CertifiedEquation> equations;
    std::string error;
    ASSERT_TRUE(ReadCertifiedSet(path, equations, error)) << error;
    ASSERT_FALSE(equations.empty()) << path;
    int failures = 0;
    for (const CertifiedEquation& e : equations) {
      int roots = 0;
      for (const ReferenceRoot& r : e.roots) roots += r.multiplicity;
      ASSERT_EQ(roots, e.equation.degree) << Describe(e, Effort::kLow);
      for (Effort effort : {Effort::kLow, Effort::kHigh}) {
        const std::string fault = Fault(e, effort);
        if (fault.empty()) continue;
        if (++failures <= kReportedFailures)
          ADD_FAILURE() << Describe(e, effort) << "\n  " << fault;
      }
    }
    EXPECT_EQ(failures, 0) << "of " << 2 * equations.size() << " solves of " << path;
  }
}

}  // namespace
}  // namespace certified
}  // namespace tornal
