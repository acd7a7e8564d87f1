// The outcome of an equation before any root is sought, the equation the engine solves, and
// the solve.
#include "answer/prepare_equation.h"

#include <cmath>

#include "answer/scale_small_equation.h"

namespace tornal {
namespace {

// Zero leading coefficients dropped; when every coefficient is zero, degree 0 with a zero
// constant.
void DropLeadingZeros(Polynomial& P) {
  while (P.degree > 0 && P.coef[P.degree] == 0) --P.degree;
}

bool AllCoefficientsFinite(const Polynomial& P) {
  for (int i = 0; i <= P.degree; ++i) {
    if (!std::isfinite(P.coef[i])) return false;
  }
  return true;
}

}  // namespace

PreparedEquation PrepareEquation(const Polynomial& equation) {
  // One copy, lowered and scaled in place: the equation is large against a line.
  PreparedEquation prepared;
  prepared.solved = equation;
  DropLeadingZeros(prepared.solved);
  if (!AllCoefficientsFinite(equation)) {
    prepared.outcome = Outcome::kNonFiniteCoefficient;
  } else if (prepared.solved.degree == 0) {
    prepared.outcome =
        prepared.solved.coef[0] == 0 ? Outcome::kZeroPolynomial : Outcome::kNonzeroConstant;
  } else {
    ScaleSmallEquation(prepared.solved);
    prepared.outcome = Outcome::kSolved;
  }
  return prepared;
}

Polynomial EquationAsSolved(const Polynomial& equation) { return PrepareEquation(equation).solved; }

SolvedEquation SolvePreparedEquation(const Polynomial& equation, Effort effort) {
  const PreparedEquation prepared = PrepareEquation(equation);
  SolvedEquation solved{prepared.outcome, prepared.solved, RootTable{}};
  if (solved.outcome != Outcome::kSolved) return solved;
  SolvePolynomial(solved.solved, effort, solved.results);
  solved.outcome = solved.results.complete != 0 ? Outcome::kSolved : Outcome::kGaveUp;
  return solved;
}

}  // namespace tornal
