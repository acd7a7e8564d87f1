// The method cascade: what runs after the integer scan. One method per pass: the rational
// search while it finds roots, then the Gauss search likewise, then on every later pass the
// power substitution when the remainder is an equation in x^k, else one Bairstow call.
#include "engine/method_cascade.h"

#include "engine/bairstow_solve.h"
#include "engine/gauss_search.h"
#include "engine/power_substitution.h"
#include "engine/rational_root_search.h"

namespace tornal {
namespace {

// Solves the equation in y = x^k that P stands for and appends the k-th roots of its roots.
// False, with nothing appended, when the nested solve fails.
bool SubstitutePower(Polynomial& P, std::uint8_t k, std::uint8_t effort, RootTable& RT,
                     std::uint8_t& rootCount) {
  const int m = P.degree / k;
  Polynomial reduced{};
  reduced.degree = static_cast<std::uint8_t>(m);
  for (int j = 0; j <= m; ++j) reduced.coef[j] = P.coef[j * k];

  RootTable nested{};
  SolvePolynomial(reduced, effort, nested);
  if (nested.complete == 0) return false;
  for (int j = 1; j <= m; ++j) {
    AddKthRoots(nested.roots[j].re, nested.roots[j].im, k, RT, rootCount);
  }
  P.degree = 0;  // all of P's roots are in RT now; nothing is left for the closed forms
  return true;
}

void SubstituteOrFactor(Polynomial& P, std::uint8_t effort, const EffortSettings& settings,
                        RootTable& RT, std::uint8_t& rootCount) {
  std::uint8_t k = 0;
  std::uint8_t found = 0;
  FindPowerStep(P, k, found);
  // A failed nested solve does not end the solve: Bairstow's iteration carries on with the
  // unreduced remainder.
  if (found != 0 && SubstitutePower(P, k, effort, RT, rootCount)) return;
  BairstowSolve(P, RT, rootCount, RT.complete, settings.bairstowLimit);
}

}  // namespace

void RunMethodCascade(Polynomial& P, std::uint8_t effort, const EffortSettings& settings,
                      RootTable& RT, std::uint8_t& rootCount) {
  bool tryRational = true;
  bool tryGauss = true;
  // Every pass appends a root, clears a flag, ends through the substitution or fails.
  const int maxPasses = P.degree + 3;
  for (int pass = 0; pass < maxPasses; ++pass) {
    if (tryRational) {
      RationalRootSearch(P, RT, rootCount, tryRational, settings.rationalLimit);
    } else if (tryGauss) {
      GaussSearch(P, RT, rootCount, tryGauss, settings.gaussLimit);
    } else {
      SubstituteOrFactor(P, effort, settings, RT, rootCount);
    }
    if (RT.complete == 0 || P.degree <= 2) return;
  }
  RT.complete = 0;  // a remainder above degree 2 is no result
}

}  // namespace tornal
