// The plain answer: the engine's solve of the prepared equation, with a test letter for every
// root.
#include "answer/answer.h"

#include "answer/prepare_equation.h"
#include "answer/verification_letter.h"

namespace tornal {

Answer AnswerEquation(const Polynomial& equation, Effort effort) {
  const EquationToSolve prepared = PrepareEquation(equation);
  Answer answer{};
  answer.solved = prepared.solved;
  answer.count = 0;
  if (prepared.refusal) {
    answer.outcome = *prepared.refusal;
    return answer;
  }
  RootTable results;
  SolvePolynomial(answer.solved, effort, results);
  if (results.complete == 0) {
    answer.outcome = Outcome::kGaveUp;
    return answer;
  }
  answer.outcome = Outcome::kSolved;
  const Polynomial reversed = ReversedEquation(answer.solved);
  for (int i = 1; i <= results.count; ++i) {
    const Root& root = results.roots[i];
    answer.roots[answer.count++] = {
        root.re, root.im, root.method,
        VerificationLetter(answer.solved, reversed, root.re, root.im)};
  }
  return answer;
}

}  // namespace tornal
