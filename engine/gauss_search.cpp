// The Gauss search, the cascade's second method: finds complex roots r ± s·i with integer r
// and s by offering their factors x² - 2r·x + (r² + s²) to the exact quadratic factor test,
// once they pass divisibility screens on the integer coefficients. The cascade calls it
// again for as long as it finds factors.
#include "engine/gauss_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/integer_arithmetic.h"
#include "engine/integer_polynomial.h"
#include "engine/integerize_coefficients.h"
#include "engine/small_divisors.h"
#include "engine/try_quadratic_factor.h"

namespace tornal {
namespace {

// One pass's integer view of P: the coefficients and the value at 1 of what remains.
// The screens are exact in 64 bits, so none of them can wrap.
struct IntegerView {
  IntegerPolynomial L;
  std::int64_t S;
  // Worked out again whenever L changes:
  std::int32_t constantSqrt;  // Trunc(√|L[0]|)
  // L[0] is nonzero and within the divisor table, whose marks the candidate loops look up
  // instead of dividing once per candidate.
  bool tabled;
  DivisorMarks divisors;  // only when tabled
};

enum class Step { kGoOn, kEndPass };

long double MagnitudeOfConstant(const IntegerView& view) {
  return std::fabs(static_cast<long double>(view.L.coef[0]));
}

void UpdateConstantFacts(IntegerView& view) {
  view.constantSqrt = Trunc(std::sqrt(MagnitudeOfConstant(view)));
  const std::int32_t l0 = view.L.coef[0];
  const std::int32_t magnitude = l0 < 0 ? -l0 : l0;
  view.tabled = l0 != 0 && magnitude <= kLargestTabledNumber;
  if (view.tabled) MarkDivisors(magnitude, view.divisors);
}

// Whether d divides the constant term. Requires: 1 <= d <= 2147483647.
bool DividesConstant(const IntegerView& view, std::int64_t d) {
  if (!view.tabled) return view.L.coef[0] % static_cast<std::int32_t>(d) == 0;
  return Marked(view.divisors, d);
}

// After a deflation: the new coefficients and the value at 1 divided by the factor's value
// at 1, v. Ends the pass when the degree fell below 2 or a coefficient no longer fits.
Step Refresh(const Polynomial& P, std::int64_t v, IntegerView& view) {
  if (P.degree < 2) return Step::kEndPass;
  for (int k = 0; k <= P.degree; ++k) {
    const long double rounded = Round(P.coef[k]);
    if (!(std::fabs(rounded) <= kLargestInt32)) return Step::kEndPass;
    view.L.coef[k] = ToInt32(rounded);
  }
  view.L.degree = P.degree;
  UpdateConstantFacts(view);
  view.S /= v;
  return Step::kGoOn;
}

// Offers x² - 2r·x + c, whose value at 1 is v; c >= 1 and v >= 1.
Step TryCandidate(WorkingSolve& work, std::int64_t r, std::int64_t c, std::int64_t v,
                  IntegerView& view) {
  if (!TryQuadraticFactor(work, static_cast<long double>(-2 * r), static_cast<long double>(c),
                          Method::kGauss)) {
    return Step::kGoOn;
  }
  return Refresh(work.P, v, view);
}

// Roots ±m·i: m divides the constant term and m² + 1 the value at 1.
Step TryImaginary(WorkingSolve& work, std::int64_t m, IntegerView& view) {
  const std::int64_t v = m * m + 1;
  if (!DividesConstant(view, m) || view.S % v != 0) return Step::kGoOn;
  return TryCandidate(work, 0, m * m, v, view);
}

// Roots r ± s·i with c = r² + s²: c divides the constant term, the cofactor's constant d
// makes L[1] + 2r·d divisible by c, and c + 1 - 2r divides the value at 1.
Step TryComplex(WorkingSolve& work, std::int64_t r, std::int64_t c, IntegerView& view) {
  const std::int64_t l0 = view.L.coef[0];
  const std::int64_t v = c + 1 - 2 * r;
  if (!DividesConstant(view, c)) return Step::kGoOn;
  const std::int64_t d = l0 / c;
  if ((view.L.coef[1] + 2 * r * d) % c != 0 || view.S % v != 0) return Step::kGoOn;
  return TryCandidate(work, r, c, v, view);
}

Step PureImaginaryFamily(WorkingSolve& work, std::int32_t gaussLimit, IntegerView& view) {
  const std::int32_t m1 =
      std::min(gaussLimit, ToInt32(Round(std::sqrt(MagnitudeOfConstant(view)))));
  for (std::int64_t m = 1; m <= m1; ++m) {
    if (TryImaginary(work, m, view) == Step::kEndPass) return Step::kEndPass;
  }
  return Step::kGoOn;
}

// Pairs with r = ±a, s = b (candidates A, B) and, where b is large against the constant
// term, r = ±b, s = a (candidates C, D).
Step ComplexFamily(WorkingSolve& work, std::int32_t gaussLimit, IntegerView& view) {
  const std::int32_t m2 = std::min(gaussLimit, Trunc(std::sqrt(MagnitudeOfConstant(view) / 2)) + 1);
  for (std::int64_t a = 1; a <= m2; ++a) {
    const std::int32_t m3 = std::min(gaussLimit, view.constantSqrt);
    for (std::int64_t b = 1; b <= m3; ++b) {
      const std::int64_t c = a * a + b * b;
      // The four candidates share c: unless it divides the constant term, each fails the
      // first screen and none can change L before the next is screened.
      if (!DividesConstant(view, c)) continue;
      if (TryComplex(work, a, c, view) == Step::kEndPass) return Step::kEndPass;
      if (TryComplex(work, -a, c, view) == Step::kEndPass) return Step::kEndPass;
      if (b <= view.constantSqrt / 2) continue;
      if (TryComplex(work, b, c, view) == Step::kEndPass) return Step::kEndPass;
      if (TryComplex(work, -b, c, view) == Step::kEndPass) return Step::kEndPass;
    }
  }
  return Step::kGoOn;
}

}  // namespace

bool GaussSearch(WorkingSolve& work, std::int32_t gaussLimit, RemainderIntegers& remainder) {
  const std::optional<IntegerRemainder>& integers = remainder.Of(work);
  if (!integers) return false;
  IntegerView view;
  view.L = integers->L;
  view.S = integers->valueAtOne;
  if (view.S > kLargestInt32 || view.S < -kLargestInt32) return false;
  UpdateConstantFacts(view);
  const std::uint8_t startCount = work.RT.count;

  // A pass that ends early has found a factor.
  if (PureImaginaryFamily(work, gaussLimit, view) == Step::kEndPass) return true;
  if (ComplexFamily(work, gaussLimit, view) == Step::kEndPass) return true;
  return work.RT.count != startCount;
}

}  // namespace tornal
