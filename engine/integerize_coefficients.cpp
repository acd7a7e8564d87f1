// Turns the coefficients of the working polynomial into signed 32-bit integers, scaling the
// polynomial by a common multiplier when they are not integers already. The rational and
// Gauss searches start here and give up when it fails.
#include "engine/integerize_coefficients.h"

#include <cmath>
#include <cstdint>

#include "engine/integer_arithmetic.h"
#include "engine/multiplier_search.h"
#include "engine/tolerances.h"

namespace tornal {
namespace {

// Distances equal to the tolerance pass here; the multiplier search alone is strict.
bool IsNearInteger(long double x) {
  return std::fabs(x) <= kLargestInt32 && std::fabs(x - Round(x)) <= kIntegerTolerance;
}

}  // namespace

std::optional<IntegerPolynomial> ExactIntegersOf(const Polynomial& P) {
  IntegerPolynomial L;
  L.degree = P.degree;
  for (int i = 0; i <= P.degree; ++i) {
    const std::optional<std::int64_t> c = SmallIntegerOf(P.coef[i]);
    if (!c || *c > kLargestInt32 || *c < -kLargestInt32) return std::nullopt;
    L.coef[i] = static_cast<std::int32_t>(*c);
  }
  return L;
}

std::optional<IntegerPolynomial> IntegerizeCoefficients(Polynomial& P) {
  const int n = P.degree;
  const std::optional<IntegerPolynomial> exact = ExactIntegersOf(P);
  if (exact) return exact;
  IntegerPolynomial L;
  L.degree = static_cast<std::uint8_t>(n);

  bool allIntegers = true;
  for (int i = 0; i <= n && allIntegers; ++i) {
    allIntegers = IsNearInteger(P.coef[i]);
    if (allIntegers) L.coef[i] = ToInt32(Round(P.coef[i]));
  }
  // P keeps its exact values, which may lie up to the tolerance off these integers.
  if (allIntegers) return L;

  Int32List multipliers{};
  multipliers.last = static_cast<std::uint8_t>(n);
  for (int j = 0; j <= n; ++j) {
    multipliers.item[j] = SmallestMultiplier(P.coef[j]);
    if (multipliers.item[j] == 0) return std::nullopt;
  }
  const std::optional<std::int32_t> common = LcmOfList(multipliers);
  if (!common) return std::nullopt;

  long double scaled[kCoefficientSlots];
  for (int i = 0; i <= n; ++i) {
    const long double s = static_cast<long double>(*common) * P.coef[i];
    // A nonzero coefficient rounded to 0 would drop a root and, as the leading one, leave
    // a zero divisor for the closed forms.
    if (!IsNearInteger(s) || (Round(s) == 0 && P.coef[i] != 0)) return std::nullopt;
    scaled[i] = Round(s);
  }
  for (int i = 0; i <= n; ++i) {
    L.coef[i] = ToInt32(scaled[i]);
    P.coef[i] = scaled[i];
  }
  return L;
}

const std::optional<IntegerRemainder>& RemainderIntegers::Of(WorkingSolve& work) {
  if (madeAtCount_ == work.RT.count) return integers_;
  madeAtCount_ = work.RT.count;
  // A scaling multiplies the nonzero leading coefficient by at least 2 and rounds it to an
  // integer, so it never gives it back: whether it changed tells whether P did.
  const long double leading = work.P.coef[work.P.degree];
  const std::optional<IntegerPolynomial> exact = ExactIntegersOf(work.P);
  const std::optional<IntegerPolynomial> L = exact ? exact : IntegerizeCoefficients(work.P);
  if (work.P.coef[work.P.degree] != leading) scanned_.count = -1;
  if (L) {
    integers_ = IntegerRemainder{*L, ValueAtOne(*L), ValueAtMinusOne(*L), exact.has_value()};
  } else {
    integers_.reset();
  }
  return integers_;
}

}  // namespace tornal
