// The one way the exact methods prove a real root: the integer scan and the rational search
// offer p/q, and each of p/q and -p/q that leaves a small enough remainder is divided out.
#include "engine/try_rational_candidate.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/horner.h"
#include "engine/tolerances.h"

namespace tornal {
namespace {

bool IsRoot(long double remainder) { return std::fabs(remainder) <= kRationalCandidateTolerance; }

// A constant has no root; a full table takes no more.
bool CanTakeRoot(const WorkingSolve& work) {
  return work.P.degree != 0 && work.RT.count < kMaxDegree;
}

}  // namespace

void TryRealRoot(WorkingSolve& work, long double x, Method method) {
  Polynomial& P = work.P;
  const int n = P.degree;
  if (!CanTakeRoot(work)) return;

  long double quotient[kCoefficientSlots];
  if (!IsRoot(DivideByLinear(P, x, quotient))) return;

  work.AppendRoot(x, 0, method);
  P.degree = static_cast<std::uint8_t>(n - 1);
  for (int i = 0; i < n; ++i) P.coef[i] = quotient[i];
}

void TryRationalCandidate(WorkingSolve& work, std::int32_t p, std::int32_t q, Method method) {
  const Polynomial& P = work.P;
  if (!CanTakeRoot(work)) return;
  // Horner's rule at 0 gives the constant term, or NaN from a coefficient that is not finite:
  // no root unless the constant term is small.
  if (p == 0 && !IsRoot(P.coef[0])) return;
  // The same bits as p/q and (-p)/q, whose quotients are exact for q = 1 and, rounded to
  // nearest, each other's negation; p = 0 gives +0 both times, as the integer -0 is +0.
  const long double plus = q == 1 ? static_cast<long double>(p)
                                  : static_cast<long double>(p) / static_cast<long double>(q);
  const long double minus = p == 0 ? plus : -plus;
  // Most candidates are no root: both remainders at once, on the same P. Only a root, whose
  // deflation changes P, takes the one-by-one path.
  const std::array<long double, 2> remainders = HornerValues<2>(P, {plus, minus});
  if (IsRoot(remainders[0])) {
    TryRealRoot(work, plus, method);
    TryRealRoot(work, minus, method);
  } else if (IsRoot(remainders[1])) {
    TryRealRoot(work, minus, method);
  }
}

}  // namespace tornal
