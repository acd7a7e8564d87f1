// The certified answer: the plain answer's outcome and roots, polished and enclosed
// (CertifyRoots), and where the cascade gives up the simultaneous iteration from the
// fallback's starts instead.
#include "answer/answer.h"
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

}  // namespace

CertifiedAnswer CertifyEquation(const Polynomial& equation, Effort effort) {
  const EquationToSolve prepared = PrepareEquation(equation);
  CertifiedAnswer answer{};
  answer.solved = prepared.solved;
  answer.count = 0;
  if (prepared.refusal) {
    answer.outcome = *prepared.refusal;
    return answer;
  }
  const int n = answer.solved.degree;
  RootTable results;
  SolvePolynomial(answer.solved, effort, results);
  Complex z[kMaxDegree];
  Method method[kMaxDegree];
  bool tryExact[kMaxDegree] = {};
  int sweeps = kPolishSweeps;
  ExactSearch search = ExactSearch::kClusters;
  if (results.complete != 0) {
    answer.outcome = Outcome::kSolved;
    for (int i = 0; i < n; ++i) {
      z[i] = {results.roots[i + 1].re, results.roots[i + 1].im};
      method[i] = results.roots[i + 1].method;
      tryExact[i] = method[i] == Method::kInteger || method[i] == Method::kRational ||
                    method[i] == Method::kGauss;
    }
  } else {
    answer.outcome = Outcome::kFallback;
    FallbackStarts(answer.solved, z);
    for (int i = 0; i < n; ++i) method[i] = Method::kSimultaneous;
    sweeps = kFallbackSweeps;
    search = ExactSearch::kEveryComponent;
  }
  ProvenRoot proven[kMaxDegree];
  CertifyRoots(answer.solved, z, tryExact, n, sweeps, search, proven);
  answer.count = n;
  const Polynomial reversed = ReversedEquation(answer.solved);
  for (int i = 0; i < n; ++i) {
    const ProvenRoot& root = proven[i];
    answer.roots[i] = {root.re, root.im, root.radius, root.multiplicity, method[i],
                       VerificationLetter(answer.solved, reversed, root.re, root.im)};
  }
  return answer;
}

}  // namespace tornal
