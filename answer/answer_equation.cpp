// The plain answer: the engine's solve of the prepared equation, with a test letter for every
// root.
#include "answer/answer.h"

#include "answer/prepare_equation.h"
#include "answer/verification_letter.h"

namespace tornal {

Answer AnswerEquation(const Polynomial& equation, Effort effort) {
  const SolvedEquation prepared = SolvePreparedEquation(equation, effort);
  Answer answer{};
  answer.outcome = prepared.outcome;
  answer.solved = prepared.solved;
  answer.count = 0;
  if (prepared.outcome != Outcome::kSolved) return answer;
  for (int k = 0; k < prepared.results.count; ++k) {
    const Root& root = ZeroBasedRoot(prepared.results, k);
    answer.roots[answer.count++] = {root.re, root.im, RootMethodOf(root.method), 0};
  }
  WriteTestLetters(answer);
  return answer;
}

}  // namespace tornal
