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
  bool exact;  // P's coefficients are those of L, exactly
  // Worked out again whenever L changes:
  std::int32_t constantSqrt;  // Trunc(√|L[0]|)
  // L[0] is nonzero and within the divisor table, whose marks the candidate loops look up
  // instead of dividing once per candidate.
  bool tabled;
  DivisorMarks divisors;  // only when tabled
};

enum class Step { kGoOn, kEndPass };

std::int32_t MagnitudeOfConstant(const IntegerView& view) {
  const std::int32_t l0 = view.L.coef[0];
  return l0 < 0 ? -l0 : l0;  // within 32 bits: L's coefficients never reach -2^31
}

// ⌊√n⌋, which the rounded square root in long double also gives for such n: a square root
// that is no integer lies further from every integer and half-integer than its rounding
// error. Requires: 0 <= n < 2^31.
std::int32_t FloorSqrt(std::int32_t n) {
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return static_cast<std::int32_t>(root);
}

void UpdateConstantFacts(IntegerView& view) {
  const std::int32_t magnitude = MagnitudeOfConstant(view);
  view.constantSqrt = FloorSqrt(magnitude);
  view.tabled = magnitude != 0 && magnitude <= kLargestTabledNumber;
  if (view.tabled) MarkDivisors(magnitude, view.divisors);
}

// Whether d divides the constant term. Requires: 1 <= d <= 2147483647.
bool DividesConstant(const IntegerView& view, std::int64_t d) {
  if (!view.tabled) return view.L.coef[0] % static_cast<std::int32_t>(d) == 0;
  return Marked(view.divisors, d);
}

// Whether v >= 1 divides S, which GaussSearch keeps within 32 bits: by the shorter division
// where v is within them too.
bool DividesValueAtOne(const IntegerView& view, std::int64_t v) {
  if (v > kLargestInt32) return view.S % v == 0;
  return static_cast<std::int32_t>(view.S) % static_cast<std::int32_t>(v) == 0;
}

// After a deflation: the new coefficients and the value at 1 divided by the factor's value
// at 1, v. Ends the pass when the degree fell below 2 or a coefficient no longer fits.
Step Refresh(const Polynomial& P, std::int64_t v, IntegerView& view) {
  if (P.degree < 2) return Step::kEndPass;
  for (int k = 0; k <= P.degree; ++k) {
    const long double rounded = Round(P.coef[k]);
    if (!(std::fabs(rounded) <= kLargestInt32)) return Step::kEndPass;
    view.L.coef[k] = ToInt32(rounded);
    view.exact = view.exact && rounded == P.coef[k];
  }
  view.L.degree = P.degree;
  UpdateConstantFacts(view);
  view.S /= v;
  return Step::kGoOn;
}

// Whether the factor test would refuse x² - 2r·x + c without running it: on integer
// coefficients its division in long double is exact while every value it forms stays below
// 2^62, and then a nonzero integer remainder is far beyond the tolerance.
bool CertainlyNoFactor(const IntegerView& view, std::int64_t r, std::int64_t c) {
  if (!view.exact) return false;
  using Wide = __int128;
  static constexpr Wide kExactBound = Wide{1} << 62;
  const auto fits = [](Wide x) { return x < kExactBound && x > -kExactBound; };
  const Wide p = -2 * Wide{r};
  const Wide q = c;
  const std::int32_t* coef = view.L.coef;
  // DivideByQuadratic's order: Q[i] = (coef[i + 2] - p·Q[i + 1]) - q·Q[i + 2].
  Wide next = 0;       // Q[i + 1]
  Wide afterNext = 0;  // Q[i + 2]
  for (int i = view.L.degree - 2; i >= 0; --i) {
    const Wide pq = p * next;
    const Wide qq = q * afterNext;
    const Wide difference = coef[i + 2] - pq;
    const Wide quotient = difference - qq;
    if (!fits(pq) || !fits(qq) || !fits(difference) || !fits(quotient)) return false;
    afterNext = next;
    next = quotient;
  }
  // TryQuadraticFactor's remainder: (q·Q[1] + p·Q[0]) - coef[1] and Q[0]·q - coef[0].
  const Wide q1 = q * afterNext;
  const Wide p0 = p * next;
  const Wide sum = q1 + p0;
  const Wide q0 = next * q;
  if (!fits(q1) || !fits(p0) || !fits(sum) || !fits(q0)) return false;
  return sum != coef[1] || q0 != coef[0];
}

// Offers x² - 2r·x + c, whose value at 1 is v; c >= 1 and v >= 1.
Step TryCandidate(WorkingSolve& work, std::int64_t r, std::int64_t c, std::int64_t v,
                  IntegerView& view) {
  if (CertainlyNoFactor(view, r, c)) return Step::kGoOn;
  if (!TryQuadraticFactor(work, static_cast<long double>(-2 * r), static_cast<long double>(c),
                          Method::kGauss)) {
    return Step::kGoOn;
  }
  return Refresh(work.P, v, view);
}

// Roots ±m·i: m divides the constant term and m² + 1 the value at 1.
Step TryImaginary(WorkingSolve& work, std::int64_t m, IntegerView& view) {
  const std::int64_t v = m * m + 1;
  if (!DividesConstant(view, m) || !DividesValueAtOne(view, v)) return Step::kGoOn;
  return TryCandidate(work, 0, m * m, v, view);
}

// Roots r ± s·i with c = r² + s²: c divides the constant term, the cofactor's constant d
// makes L[1] + 2r·d divisible by c, and c + 1 - 2r divides the value at 1.
Step TryComplex(WorkingSolve& work, std::int64_t r, std::int64_t c, IntegerView& view) {
  const std::int64_t l0 = view.L.coef[0];
  const std::int64_t v = c + 1 - 2 * r;
  if (!DividesConstant(view, c)) return Step::kGoOn;
  const std::int64_t d = l0 / c;
  if ((view.L.coef[1] + 2 * r * d) % c != 0 || !DividesValueAtOne(view, v)) return Step::kGoOn;
  return TryCandidate(work, r, c, v, view);
}

Step PureImaginaryFamily(WorkingSolve& work, std::int32_t gaussLimit, IntegerView& view) {
  // The nearest integer to √|L[0]|: the root k, or k + 1 where √|L[0]| >= k + 1/2.
  const std::int32_t magnitude = MagnitudeOfConstant(view);
  const std::int32_t k = view.constantSqrt;
  const std::int32_t nearest = magnitude > std::int64_t{k} * k + k ? k + 1 : k;
  const std::int32_t m1 = std::min(gaussLimit, nearest);
  for (std::int64_t m = 1; m <= m1; ++m) {
    if (TryImaginary(work, m, view) == Step::kEndPass) return Step::kEndPass;
  }
  return Step::kGoOn;
}

// Pairs with r = ±a, s = b (candidates A, B) and, where b is large against the constant
// term, r = ±b, s = a (candidates C, D).
Step ComplexFamily(WorkingSolve& work, std::int32_t gaussLimit, IntegerView& view) {
  // ⌊√(|L[0]| / 2)⌋ + 1, the root of the integer part being the same.
  const std::int32_t m2 = std::min(gaussLimit, FloorSqrt(MagnitudeOfConstant(view) / 2) + 1);
  for (std::int64_t a = 1; a <= m2; ++a) {
    const std::int32_t m3 = std::min(gaussLimit, view.constantSqrt);
    for (std::int64_t b = 1; b <= m3; ++b) {
      const std::int64_t c = a * a + b * b;
      // No c beyond a nonzero constant term divides it, and only a candidate that passes
      // changes the term: the rest of the row, with larger c, would pass none.
      if (c > MagnitudeOfConstant(view) && view.L.coef[0] != 0) break;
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
  view.exact = integers->exact;
  if (view.S > kLargestInt32 || view.S < -kLargestInt32) return false;
  UpdateConstantFacts(view);
  const std::uint8_t startCount = work.RT.count;

  // A pass that ends early has found a factor.
  if (PureImaginaryFamily(work, gaussLimit, view) == Step::kEndPass) return true;
  if (ComplexFamily(work, gaussLimit, view) == Step::kEndPass) return true;
  return work.RT.count != startCount;
}

}  // namespace tornal
