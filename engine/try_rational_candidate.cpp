// The one way the exact methods prove a real root: the integer scan and the rational search
// offer p/q, and each of p/q and -p/q that leaves a small enough remainder is divided out.
#include "engine/try_rational_candidate.h"

#include <cmath>
#include <cstdint>

#include "engine/tolerances.h"

namespace tornal {
namespace {

bool IsRoot(long double remainder) { return std::fabs(remainder) <= kRationalCandidateTolerance; }

// A constant has no root; the other two guard the fixed sizes of the records.
bool CanTakeRoot(const Polynomial& P, std::uint8_t rootCount) {
  return P.degree != 0 && P.degree <= kMaxDegree && rootCount < kMaxDegree;
}

void TestValue(Polynomial& P, long double x, RootTable& RT, std::uint8_t& rootCount,
               const char* tag) {
  const int n = P.degree;
  if (!CanTakeRoot(P, rootCount)) return;

  long double b[kCoefficientSlots];
  b[n + 1] = 0;
  for (int i = n; i >= 0; --i) b[i] = b[i + 1] * x + P.coef[i];
  if (!IsRoot(b[0])) return;

  rootCount = static_cast<std::uint8_t>(rootCount + 1);
  RT.roots[rootCount].re = x;
  RT.roots[rootCount].im = 0;
  SetMethod(RT.roots[rootCount], tag);
  P.degree = static_cast<std::uint8_t>(n - 1);
  for (int i = 0; i < n; ++i) P.coef[i] = b[i + 1];
}

}  // namespace

void TryRationalCandidate(Polynomial& P, std::int32_t p, std::int32_t q, RootTable& RT,
                          std::uint8_t& rootCount, const char* tag) {
  if (!CanTakeRoot(P, rootCount)) return;
  const long double denominator = static_cast<long double>(q);
  const long double plus = static_cast<long double>(p) / denominator;
  // Negated as an integer, so that p = 0 gives +0 and not -0.
  const std::int64_t minusP = -static_cast<std::int64_t>(p);
  const long double minus = static_cast<long double>(minusP) / denominator;
  // Most candidates are no root: both remainders at once, on the same P, in two independent
  // chains. Only a root, whose deflation changes P, takes the one-by-one path.
  long double atPlus = 0;
  long double atMinus = 0;
  for (int i = P.degree; i >= 0; --i) {
    atPlus = atPlus * plus + P.coef[i];
    atMinus = atMinus * minus + P.coef[i];
  }
  if (IsRoot(atPlus)) {
    TestValue(P, plus, RT, rootCount, tag);
    TestValue(P, minus, RT, rootCount, tag);
  } else if (IsRoot(atMinus)) {
    TestValue(P, minus, RT, rootCount, tag);
  }
}

}  // namespace tornal
