// The engine's entries: copies the equation, runs the integer scan and the method cascade on
// the copy (or only its exact phases), and finishes what is left of degree 2 or 1 by the
// closed forms.
#include "engine/solve_polynomial.h"

#include <cmath>
#include <cstdint>

#include "engine/add_quadratic_roots.h"
#include "engine/effort_settings.h"
#include "engine/engine.h"
#include "engine/integer_root_scan.h"
#include "engine/method_cascade.h"
#include "engine/ruled_out_searches.h"
#include "engine/working_solve.h"

namespace tornal {
namespace {

// A zero leading coefficient, a degree beyond the root table or a coefficient that is not
// finite would make the methods divide by zero or read past the table.
bool IsSolvable(const Polynomial& P) {
  if (P.degree > kMaxDegree) return false;
  for (int i = 0; i <= P.degree; ++i) {
    if (!std::isfinite(P.coef[i])) return false;
  }
  return P.coef[P.degree] != 0;
}

void FinishByClosedForm(WorkingSolve& work) {
  const long double* c = work.P.coef;
  if (work.P.degree == 2) {
    AddQuadraticRoots(work, c[1] / c[2], c[0] / c[2], Method::kSecondDegree);
  } else if (work.P.degree == 1) {
    work.AppendRoot((-c[0]) / c[1], 0, Method::kFirstDegree);
  }
}

// The integer scan, unless the rational search it serves is ruled out as well: its offers
// then go to no one.
ScannedIntegers ScanIntegers(WorkingSolve& work, const EffortSettings& settings,
                             RuledOutSearches& ruledOut) {
  if (ruledOut.Rational(work)) return ScannedIntegers{-1, {0, 0}};
  return IntegerRootScan(work, settings.integerScanLimit);
}

// Whether every root of the equation was found.
bool Solve(WorkingSolve& work, const EffortSettings& settings) {
  RuledOutSearches ruledOut(settings.integerScanLimit);
  const ScannedIntegers scanned = ScanIntegers(work, settings, ruledOut);
  if (work.P.degree == 0) return true;

  switch (RunMethodCascade(work, settings, scanned, ruledOut)) {
    case CascadeEnd::kFailed:
      return false;
    case CascadeEnd::kAllRootsFound:
      return true;
    case CascadeEnd::kClosedFormLeft:
      break;
  }
  FinishByClosedForm(work);
  return true;
}

bool AllRootsFinite(const RootTable& RT) {
  for (int i = 1; i <= RT.count; ++i) {
    if (!std::isfinite(RT.roots[i].re) || !std::isfinite(RT.roots[i].im)) return false;
  }
  return true;
}

}  // namespace

void SolveByExactMethods(const Polynomial& equation, Effort effort, RootTable& RT,
                         Polynomial& rest) {
  RT.count = 0;
  RT.complete = 0;
  if (!IsSolvable(equation)) {
    rest = equation;
    return;
  }
  const EffortSettings settings = ChooseEffortSettings(effort);
  WorkingSolve work{equation, RT};
  RuledOutSearches ruledOut(settings.integerScanLimit);
  const ScannedIntegers scanned = ScanIntegers(work, settings, ruledOut);
  if (work.P.degree > 0 &&
      !RunExactPhases(work, settings, work.P.degree + 3, scanned, ruledOut).closedFormLeft) {
    rest = work.P;
    return;
  }
  const int found = RT.count;
  rest = work.P;
  FinishByClosedForm(work);
  // Huge coefficients can overflow the closed forms: their roots are then left to the caller.
  if (AllRootsFinite(RT)) {
    rest.degree = 0;
    RT.complete = 1;
  } else {
    RT.count = static_cast<std::uint8_t>(found);
  }
}

void SolvePolynomial(const Polynomial& equation, Effort effort, RootTable& RT) {
  SolvePolynomial(equation, ChooseEffortSettings(effort), RT);
}

void SolvePolynomial(const Polynomial& equation, const EffortSettings& settings, RootTable& RT) {
  RT.count = 0;
  RT.complete = 0;
  if (!IsSolvable(equation)) return;
  WorkingSolve work{equation, RT};
  // Huge coefficients can overflow the closed forms; an infinite root is no result.
  if (Solve(work, settings) && AllRootsFinite(RT)) {
    RT.complete = 1;
  } else {
    RT.count = 0;
  }
}

}  // namespace tornal
