// The outcome of an equation before any root is sought, shared by the plain and the certified
// answer: which equations the engine does not take, and the equation it solves instead.
#ifndef TORNAL_ANSWER_PREPARE_EQUATION_H_
#define TORNAL_ANSWER_PREPARE_EQUATION_H_

#include <optional>

#include "answer/answer.h"

namespace tornal {

struct EquationToSolve {
  std::optional<Outcome> refusal;  // set when there is nothing for the engine to solve
  Polynomial solved;               // the equation as solved, as Answer::solved says
};

// Requires: equation.degree <= kMaxDegree.
EquationToSolve PrepareEquation(const Polynomial& equation);

}  // namespace tornal

#endif  // TORNAL_ANSWER_PREPARE_EQUATION_H_
