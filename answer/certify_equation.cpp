// The certified answer: the exact methods' roots (SolveByExactMethods), the simultaneous
// iteration's for what they leave, both polished and enclosed (CertifyRoots).
#include "answer/answer.h"
#include "answer/pair_conjugates.h"
#include "answer/prepare_equation.h"
#include "answer/verification_letter.h"
#include "certify/certify.h"
#include "simultaneous/simultaneous.h"

namespace tornal {
namespace {

// Sweeps of the polish. The roots are mostly settled after one; a root left far off (an
// exact method's value that is not a root, an iteration that did not settle) goes on.
constexpr int kPolishSweeps = 200;

bool IsExactMethod(Method method) {
  return method == Method::kInteger || method == Method::kRational || method == Method::kGauss;
}

}  // namespace

CertifiedAnswer CertifyEquation(const Polynomial& equation, Effort effort) {
  const PreparedEquation prepared = PrepareEquation(equation);
  // Not zero-filled: every reader stops at count, and the table is large against a line.
  CertifiedAnswer answer;
  answer.outcome = prepared.outcome;
  answer.solved = prepared.solved;
  answer.count = 0;
  if (prepared.outcome != Outcome::kSolved) return answer;
  const int n = answer.solved.degree;
  RootTable exact;
  Polynomial rest;
  SolveByExactMethods(answer.solved, effort, exact, rest);
  Complex z[kMaxDegree];
  RootMethod method[kMaxDegree];
  bool tryExact[kMaxDegree] = {};
  for (int i = 0; i < exact.count; ++i) {
    const Root& root = ZeroBasedRoot(exact, i);
    z[i] = {root.re, root.im};
    method[i] = RootMethodOf(root.method);
    tryExact[i] = IsExactMethod(root.method);
  }
  ExactSearch search = ExactSearch::kClusters;
  if (rest.degree > 0) {
    if (!SimultaneousRoots(rest, z + exact.count)) {
      answer.outcome = Outcome::kFallback;
      search = ExactSearch::kEveryComponent;
    }
    for (int i = exact.count; i < n; ++i) method[i] = RootMethod::kSimultaneous;
  }
  ProvenRoot proven[kMaxDegree];
  CertifyRoots(answer.solved, z, tryExact, n, kPolishSweeps, search, proven);
  for (int i = 0; i < n; ++i) {
    const ProvenRoot& root = proven[i];
    // Compared as values: the proof writes a zero part as +0 where the engine may have -0.
    const bool moved = tryExact[i] && (root.re != z[i].re || root.im != z[i].im);
    const RootMethod found = moved ? RootMethod::kPolished : method[i];
    answer.roots[i] = {root.re, root.im, root.radius, root.multiplicity, found, 0, i};
  }
  answer.count = n;
  PutPairsTogether(answer.roots, n);
  WriteTestLetters(answer);
  return answer;
}

}  // namespace tornal
