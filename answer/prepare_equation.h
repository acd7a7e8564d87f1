// What the plain and the certified answer share before their own steps: which equations the
// engine does not take, the equation it solves instead, and its solve.
#ifndef TORNAL_ANSWER_PREPARE_EQUATION_H_
#define TORNAL_ANSWER_PREPARE_EQUATION_H_

#include "answer/answer.h"

namespace tornal {

struct PreparedEquation {
  // kSolved where there is a solve to run, or the reason there is nothing to solve.
  Outcome outcome;
  Polynomial solved;  // the equation as solved, as Answer::solved says
};

struct SolvedEquation {
  // kSolved, kGaveUp where the cascade gave up, or the reason there was nothing to solve.
  Outcome outcome;
  Polynomial solved;  // the equation as solved, as Answer::solved says
  RootTable results;  // the engine's solve of `solved`, where there was one
};

// The outcome and the equation as solved, with no solve and so no root table to fill.
// Requires: equation.degree <= kMaxDegree.
PreparedEquation PrepareEquation(const Polynomial& equation);

// Requires: equation.degree <= kMaxDegree.
SolvedEquation SolvePreparedEquation(const Polynomial& equation, Effort effort);

}  // namespace tornal

#endif  // TORNAL_ANSWER_PREPARE_EQUATION_H_
