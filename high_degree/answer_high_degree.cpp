// The high-degree answer as a sequence of stages: the zero roots out, the starts, the
// iteration (double precision where the coefficients' range allows), the conjugate closure,
// the polish, the Weierstrass radii and their components. Called by the batch for every line
// past degree 30.
#include <algorithm>
#include <cmath>
#include <limits>

#include "high_degree/aberth_sweeps.h"
#include "high_degree/bounded_evaluation.h"
#include "high_degree/conjugate_closure.h"
#include "high_degree/disc_groups.h"
#include "high_degree/high_degree.h"
#include "high_degree/newton_polygon_starts.h"
#include "high_degree/weierstrass_radii.h"

namespace tornal {
namespace {

// Coefficients within this binary range of each other, once the largest is put in [1, 2),
// are far from double's underflow, and the roots (below 2^401 and above 2^-401 in modulus by
// Cauchy's bounds) square without overflow or underflow.
constexpr int kDoubleRange = 400;
// Sweeps of the iteration before it gives up on the values still moving; each sweep costs
// only the unsettled values, n evaluations and sums each.
constexpr int kMostDoubleSweeps = 200;
constexpr int kMostExtendedSweeps = 100;
// The long double polish from values settled in double precision: quadratic or better, a
// few sweeps take the last bits.
constexpr int kMostPolishSweeps = 12;
// The dialogue's test tolerance (answer/verification_letter.h).
constexpr long double kTestTolerance = 1e-10L;

// c multiplied by the power of two that puts its largest coefficient in [1, 2), unless that
// would round one away among the subnormals.
std::vector<long double> Normalized(std::vector<long double> c) {
  long double largest = 0;
  for (const long double a : c) largest = std::max(largest, std::fabs(a));
  const int e = -std::ilogb(largest);
  for (const long double a : c) {
    if (std::scalbn(std::scalbn(a, e), -e) != a) return c;
  }
  for (long double& a : c) a = std::scalbn(a, e);
  return c;
}

// The values the iteration leaves, and whether it settled them all.
bool Iterate(const std::vector<long double>& c, std::vector<Value>& z) {
  int smallest = 0;
  for (const long double a : c) {
    if (a != 0) smallest = std::min(smallest, std::ilogb(a));
  }
  if (smallest >= -kDoubleRange) {
    std::vector<double> dc(c.begin(), c.end());
    std::vector<Point<double>> dz(z.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
      dz[i] = {static_cast<double>(z[i].re), static_cast<double>(z[i].im)};
    }
    const bool settled = AberthSweeps(dc, dz, kMostDoubleSweeps);
    for (std::size_t i = 0; i < z.size(); ++i) z[i] = {dz[i].re, dz[i].im};
    if (settled) return true;
  }
  return AberthSweeps(c, z, kMostExtendedSweeps);
}

// |P(z)| below the tolerance, from the scaled value's modulus and power of two.
bool SmallAt(const std::vector<long double>& c, Value z) {
  const ScaledValue v = EvaluateScaled(c, z);
  const long exponent = std::clamp(v.exponent, -40000L, 40000L);
  return std::scalbn(Abs(v.value), static_cast<int>(exponent)) < kTestTolerance;
}

struct TestedEquation {
  std::vector<long double> solved;
  std::vector<long double> reversed;
};

TestedEquation Tested(const std::vector<long double>& coef) {
  long double largest = 0;
  for (const long double a : coef) largest = std::max(largest, std::fabs(a));
  TestedEquation t{coef, {}};
  if (largest < 1) {
    const int e = -std::ilogb(largest);
    for (long double& a : t.solved) a = std::scalbn(a, e);
  }
  t.reversed.assign(t.solved.rbegin(), t.solved.rend());
  return t;
}

char Letter(const TestedEquation& t, Value z) {
  if (SmallAt(t.solved, z)) return 'R';
  if (z.re == 0 && z.im == 0) return 'E';
  return SmallAt(t.reversed, Value{1, 0} / z) ? 'I' : 'E';
}

}  // namespace

char HighDegreeTestLetter(const std::vector<long double>& coef, long double re, long double im) {
  return Letter(Tested(coef), {re, im});
}

HighDegreeAnswer AnswerHighDegree(const std::vector<long double>& coef) {
  std::size_t zeros = 0;
  while (coef[zeros] == 0) ++zeros;
  const std::vector<long double> c =
      Normalized(std::vector<long double>(coef.begin() + static_cast<long>(zeros), coef.end()));
  HighDegreeAnswer answer{true, {}};
  std::vector<Value> halves;
  std::vector<long double> radii;
  if (c.size() >= 2) {
    std::vector<Value> z = NewtonPolygonStarts(c);
    answer.settled = Iterate(c, z);
    halves = ConjugateClosure(z, NewtonReaches(c, z));
    PolishHalves(c, halves, kMostPolishSweeps);
    std::sort(halves.begin(), halves.end(),
              [](Value a, Value b) { return a.re < b.re || (a.re == b.re && a.im < b.im); });
    radii = WeierstrassRadii(c, halves);
  }
  std::vector<Disc> discs(zeros, Disc{{0, 0}, 0});
  for (std::size_t i = 0; i < halves.size(); ++i) {
    discs.push_back({halves[i], radii[i]});
    if (halves[i].im != 0) discs.push_back({Conjugate(halves[i]), radii[i]});
  }
  const std::vector<int> sizes = ComponentSizes(discs);
  const TestedEquation tested = Tested(coef);
  answer.roots.reserve(discs.size());
  for (std::size_t i = 0; i < discs.size(); ++i) {
    const Disc& d = discs[i];
    // A conjugate's letter is its pair's: Horner's rule at z̄ computes the conjugate exactly.
    const bool mirror = i > zeros && d.centre.im < 0;
    const char test = mirror ? answer.roots.back().test : Letter(tested, d.centre);
    answer.roots.push_back({d.centre.re, d.centre.im, d.radius, sizes[i], test});
  }
  return answer;
}

}  // namespace tornal
