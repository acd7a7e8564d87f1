// The method cascade: what runs after the integer scan. One method per pass: the rational
// search while it finds roots, then the Gauss search likewise (the exact phases, which the
// batch runs alone), then on every later pass the power substitution when the remainder is an
// equation in x^k, else one Bairstow call.
#include "engine/method_cascade.h"

#include <optional>

#include "engine/bairstow_solve.h"
#include "engine/gauss_search.h"
#include "engine/power_substitution.h"
#include "engine/rational_root_search.h"
#include "engine/solve_polynomial.h"

namespace tornal {
namespace {

// Solves the equation in y = x^k that the remainder stands for and appends the k-th roots of
// its roots. False, with nothing appended, when the nested solve fails.
bool SubstitutePower(WorkingSolve& work, std::uint8_t k, const EffortSettings& settings) {
  const int m = work.P.degree / k;
  Polynomial reduced{};
  reduced.degree = static_cast<std::uint8_t>(m);
  for (int j = 0; j <= m; ++j) reduced.coef[j] = work.P.coef[j * k];

  RootTable nested{};
  SolvePolynomial(reduced, settings, nested);
  if (nested.complete == 0) return false;
  for (int j = 1; j <= nested.count; ++j) {
    AddKthRoots(work, nested.roots[j].re, nested.roots[j].im, k);
  }
  return true;
}

}  // namespace

ExactPhases RunExactPhases(WorkingSolve& work, const EffortSettings& settings, int maxPasses,
                           const ScannedIntegers& scanned, RuledOutSearches& ruledOut) {
  bool tryRational = true;
  bool tryGauss = true;
  RemainderIntegers remainder(scanned);
  int pass = 0;
  for (; pass < maxPasses && (tryRational || tryGauss); ++pass) {
    if (tryRational) {
      tryRational =
          !ruledOut.Rational(work) && RationalRootSearch(work, settings.rationalLimit, remainder);
    } else {
      tryGauss = !ruledOut.Gauss(work) && GaussSearch(work, settings.gaussLimit, remainder);
    }
    if (work.P.degree <= 2) return {pass + 1, true};
  }
  return {pass, false};
}

CascadeEnd RunMethodCascade(WorkingSolve& work, const EffortSettings& settings,
                            const ScannedIntegers& scanned, RuledOutSearches& ruledOut) {
  // Every pass appends a root, ends a search, ends through the substitution or fails.
  const int maxPasses = work.P.degree + 3;
  const ExactPhases exact = RunExactPhases(work, settings, maxPasses, scanned, ruledOut);
  if (exact.closedFormLeft) return CascadeEnd::kClosedFormLeft;
  for (int pass = exact.passes; pass < maxPasses; ++pass) {
    const std::optional<std::uint8_t> k = FindPowerStep(work.P);
    // A failed nested solve does not end the solve: Bairstow's iteration carries on with
    // the unreduced remainder.
    if (k && SubstitutePower(work, *k, settings)) return CascadeEnd::kAllRootsFound;
    if (!BairstowSolve(work, settings.bairstowLimit)) return CascadeEnd::kFailed;
    if (work.P.degree <= 2) return CascadeEnd::kClosedFormLeft;
  }
  return CascadeEnd::kFailed;  // a remainder above degree 2 is no result
}

}  // namespace tornal
