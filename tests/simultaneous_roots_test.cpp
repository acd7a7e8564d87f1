// The simultaneous iteration's values: every root found once, real ones exactly real, each
// pair exact conjugates with the upper value first, whether the mirrored iteration or the
// whole set answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "simultaneous/aberth_iteration.h"
#include "simultaneous/simultaneous.h"
#include "simultaneous/sturm_sequence.h"
#include "simultaneous/symmetric_starts.h"

namespace tornal {
namespace {

using Root = std::complex<long double>;

// Multiplies out (x − r) over the roots, lowest power first, into a monic polynomial. The roots
// must be closed under conjugation, because only the real parts are kept at the end: i and −i give
// {−i, 1} and then {1, 0, 1}, while i alone would lose its constant term.
Polynomial WithRoots(const std::vector<Root>& roots) {
  std::vector<Root> p = {1};
  for (const Root& r : roots) {
    std::vector<Root> q(p.size() + 1, 0);
    for (size_t i = 0; i < p.size(); ++i) {
      // The term times x moves up one power; the term times −r stays at its own.
      q[i + 1] += p[i];
      q[i] -= r * p[i];
    }
    p = q;
  }
  Polynomial P;
  P.degree = static_cast<int>(roots.size());
  for (int k = 0; k <= P.degree; ++k) P.coef[k] = p[k].real();
  return P;
}

struct Case {
  const char* name;
  std::vector<Root> roots;
  // Measured against the root's modulus, but never against less than 1, so for small roots it is
  // an absolute bound.
  long double tolerance;  // relative
};

// Checks the pairing from both sides, then matches each value to a root of its own, so a root
// found twice pushes the second value onto a distant root and breaks the tolerance.
TEST(SimultaneousRootsTest, FindsEveryRootClosedUnderConjugation) {
  const std::vector<Case> cases = {
      {"three real roots and a pair", {1, 2, -3, {0, 1}, {0, -1}}, 1e-13L},
      {"one real root and two pairs", {-1, {0.5, 2}, {0.5, -2}, {-2, 1}, {-2, -1}}, 1e-13L},
      {"all real", {1, 2, 3, 4, 5, 6, 7}, 1e-10L},
      {"a small real root beside large pairs", {0.01L, {3, 4}, {3, -4}, {-5, 1}, {-5, -1}}, 1e-13L},
      {"magnitudes far apart", {1e-4L, -1, 1e4L, {0, 100}, {0, -100}}, 1e-12L},
      {"a double root: the whole set answers", {1, 1, -2, {1, 1}, {1, -1}}, 1e-6L},
      {"a pair near the axis", {2, {1, 1e-6L}, {1, -1e-6L}}, 1e-8L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Polynomial P = WithRoots(c.roots);
    std::vector<Complex> z(c.roots.size());
    ASSERT_TRUE(SimultaneousRoots(P, z.data()));
    std::vector<bool> taken(c.roots.size(), false);
    for (size_t i = 0; i < z.size(); ++i) {
      if (z[i].im > 0) {
        ASSERT_LT(i + 1, z.size());
        EXPECT_EQ(z[i + 1].re, z[i].re);
        EXPECT_EQ(z[i + 1].im, -z[i].im);
      }
      // A lower value needs its upper partner just before it; the real parts were compared when
      // that partner was visited.
      if (z[i].im < 0) {
        ASSERT_GT(i, 0u);
        EXPECT_EQ(z[i - 1].im, -z[i].im);
      }
      // The nearest root not yet taken.
      int best = -1;
      long double distance = 0;
      for (size_t j = 0; j < c.roots.size(); ++j) {
        const long double d = std::abs(Root(z[i].re, z[i].im) - c.roots[j]);
        if (!taken[j] && (best < 0 || d < distance)) best = static_cast<int>(j), distance = d;
      }
      ASSERT_GE(best, 0);
      taken[best] = true;
      EXPECT_LE(distance, c.tolerance * std::max(1.0L, std::abs(c.roots[best])))
          << z[i].re << " " << z[i].im;
      // The looser tolerance exempts the double root, which rounding may split into a pair just
      // off the axis.
      if (c.roots[best].imag() == 0 && c.tolerance < 1e-7L) {
        EXPECT_EQ(z[i].im, 0);
      }
    }
  }
}

// Where the real roots are counted, the mirrored iteration itself settles: as many real values
// as real roots, each upper value's conjugate in its slot.
TEST(SimultaneousRootsTest, MirroredIterationSettlesWhereTheCountsHold) {
  const std::vector<std::vector<Root>> equations = {
      {1, 2, -3, {0, 1}, {0, -1}},
      {-1, {0.5, 2}, {0.5, -2}, {-2, 1}, {-2, -1}},
      {0.01L, {3, 4}, {3, -4}, {-5, 1}, {-5, -1}},
      {0.1L, -1, 10, {0, 3}, {0, -3}},
  };
  for (const std::vector<Root>& roots : equations) {
    const Polynomial P = WithRoots(roots);
    double coef[kCoefficientSlots];
    for (int k = 0; k <= P.degree; ++k) coef[k] = static_cast<double>(P.coef[k]);
    // The steps build on each other: the sequence supplies the real root counts, the starts turn
    // them and the Newton circles into approximations and mirrors, and the iteration refines those
    // in place.
    const SturmSequence sturm(coef, P.degree);
    ASSERT_TRUE(sturm.formed());
    Approximations<double> a;
    Mirrors mirrors;
    ASSERT_TRUE(SymmetricStarts(NewtonCircles(P), sturm, P.degree, a, mirrors));
    ASSERT_TRUE(MirroredAberthIteration(coef, P.degree, mirrors, 60, a));
    int real = 0;
    for (int i = 0; i < mirrors.live; ++i) {
      const int slot = mirrors.slot[i];
      // A negative slot marks a real value; otherwise it is the index that holds the conjugate.
      if (slot < 0) {
        EXPECT_EQ(a.im[i], 0);
        ++real;
        continue;
      }
      EXPECT_EQ(a.re[slot], a.re[i]);
      EXPECT_EQ(a.im[slot], -a.im[i]);
    }
    // Equations here have only distinct roots, so the expected number is a plain count of zero
    // imaginary parts.
    EXPECT_EQ(real, std::count_if(roots.begin(), roots.end(),
                                  [](const Root& r) { return r.imag() == 0; }));
  }
}

}  // namespace
}  // namespace tornal
