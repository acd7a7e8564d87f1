// The one way the exact methods prove a real root: the integer scan and the rational search
// offer p/q, and each of p/q and -p/q that leaves a small enough remainder is divided out.
#include "engine/try_rational_candidate.h"

#include <cmath>
#include <cstdint>

#include "engine/tolerances.h"

namespace tornal {
namespace {

void TestValue(Polynomial& P, long double x, RootTable& RT, std::uint8_t& rootCount,
               const char* tag) {
  const int n = P.degree;
  // A constant has no root; the other two guard the fixed sizes of the records.
  if (n == 0 || n > kMaxDegree || rootCount >= kMaxDegree) return;

  long double b[kCoefficientSlots];
  b[n + 1] = 0;
  for (int i = n; i >= 0; --i) b[i] = b[i + 1] * x + P.coef[i];
  if (!(std::fabs(b[0]) <= kRationalCandidateTolerance)) return;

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
  const long double denominator = static_cast<long double>(q);
  TestValue(P, static_cast<long double>(p) / denominator, RT, rootCount, tag);
  // Negated as an integer, so that p = 0 gives +0 and not -0.
  const std::int64_t minusP = -static_cast<std::int64_t>(p);
  TestValue(P, static_cast<long double>(minusP) / denominator, RT, rootCount, tag);
}

}  // namespace tornal
