// The certified answer: the plain answer's outcome and roots, polished and enclosed
// (CertifyRoots), and where the cascade gives up the simultaneous iteration from the
// fallback's starts instead.
#include "answer/answer.h"
#include "answer/pair_conjugates.h"
#include "answer/prepare_equation.h"
#include "answer/verification_letter.h"
#include "certify/certify.h"

namespace tornal {
namespace {

// Sweeps after the cascade. Its roots are mostly settled after one; a root the cascade left
// far off (an exact method's value that is not a root) goes on like the fallback's.
constexpr int kPolishSweeps = 200;
// Sweeps of the fallback from its starts; the roots it leaves unsettled still get radii.
constexpr int kFallbackSweeps = 200;

bool IsExactMethod(Method method) {
  return method == Method::kInteger || method == Method::kRational || method == Method::kGauss;
}

}  // namespace

CertifiedAnswer CertifyEquation(const Polynomial& equation, Effort effort) {
  const SolvedEquation prepared = SolvePreparedEquation(equation, effort);
  CertifiedAnswer answer{};
  answer.outcome = prepared.outcome;
  answer.solved = prepared.solved;
  answer.count = 0;
  if (prepared.outcome != Outcome::kSolved && prepared.outcome != Outcome::kGaveUp) {
    return answer;
  }
  const int n = answer.solved.degree;
  Complex z[kMaxDegree];
  RootMethod method[kMaxDegree];
  bool tryExact[kMaxDegree] = {};
  int sweeps = kPolishSweeps;
  ExactSearch search = ExactSearch::kClusters;
  if (prepared.outcome == Outcome::kSolved) {
    for (int i = 0; i < n; ++i) {
      const Root& root = ZeroBasedRoot(prepared.results, i);
      z[i] = {root.re, root.im};
      method[i] = RootMethodOf(root.method);
      tryExact[i] = IsExactMethod(root.method);
    }
  } else {
    answer.outcome = Outcome::kFallback;
    FallbackStarts(answer.solved, z);
    for (int i = 0; i < n; ++i) method[i] = RootMethod::kSimultaneous;
    sweeps = kFallbackSweeps;
    search = ExactSearch::kEveryComponent;
  }
  ProvenRoot proven[kMaxDegree];
  CertifyRoots(answer.solved, z, tryExact, n, sweeps, search, proven);
  for (int i = 0; i < n; ++i) {
    const ProvenRoot& root = proven[i];
    // Compared as values: the proof writes a zero part as +0 where the engine may have -0.
    const bool moved = root.re != z[i].re || root.im != z[i].im;
    const RootMethod found = tryExact[i] && moved ? RootMethod::kPolished : method[i];
    answer.roots[i] = {root.re, root.im, root.radius, root.multiplicity, found, 0, i};
  }
  answer.count = n;
  PutPairsTogether(answer.roots, n);
  WriteTestLetters(answer);
  return answer;
}

}  // namespace tornal
