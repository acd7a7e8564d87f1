// The rational root search, the cascade's first method: after the coefficients are made
// integers, numerators run over divisors of the constant term and denominators over
// divisors of the leading coefficient; the values at 1 and -1 screen each pair before it
// is tested. The cascade calls it again for as long as it finds roots.
#include "engine/rational_root_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/effort_settings.h"
#include "engine/integer_arithmetic.h"
#include "engine/integer_polynomial.h"
#include "engine/integerize_coefficients.h"
#include "engine/small_divisors.h"
#include "engine/tolerances.h"
#include "engine/try_rational_candidate.h"

namespace tornal {
namespace {

// The most divisors of any positive 32-bit integer: 1600, those of 2095133040.
constexpr std::int32_t kMostDivisors = 1600;
// Room for a coefficient and all its divisors up to the largest limit of the effort levels.
constexpr int kDivisorCapacity = 1 + std::min(kLargestRationalLimit, kMostDivisors);

struct DivisorList {
  std::int32_t entry[kDivisorCapacity];
  int count;
};

// The value itself first, then its divisors up to min(limit, value div 2), increasing:
// those up to √value by trial division, and after them, in reverse, the cofactors of those
// that lie above √value and within the bound.
void ListDivisors(std::int32_t value, std::int32_t limit, DivisorList& list) {
  list.entry[0] = value;
  list.count = 1;
  const std::int32_t bound = std::min(limit, value / 2);
  // Within the bound, the divisors below the value are all of them but the value itself.
  if (value >= 1 && value <= kLargestTabledNumber && bound == value / 2) {
    const TabledDivisors divisors = DivisorsOf(value);
    for (const std::uint16_t* d = divisors.begin; d + 1 < divisors.end; ++d) {
      list.entry[list.count++] = *d;
    }
    return;
  }
  std::int32_t cofactors[kDivisorCapacity];
  int cofactorCount = 0;
  for (std::int32_t k = 1;
       k <= bound && std::int64_t{k} * k <= value && list.count < kDivisorCapacity; ++k) {
    if (value % k != 0) continue;
    list.entry[list.count++] = k;
    const std::int32_t cofactor = value / k;
    if (cofactor > k && cofactor <= bound) cofactors[cofactorCount++] = cofactor;
  }
  for (int c = cofactorCount - 1; c >= 0 && list.count < kDivisorCapacity; --c) {
    list.entry[list.count++] = cofactors[c];
  }
}

// Divisors of the values at 1 and -1 up to this are worked out once per call: the pair loop
// asks about the same sums and differences p ± q again and again, which stay within twice the
// limit but for the pairs with a coefficient itself.
constexpr std::int64_t kRememberedDivisors = 2 * std::int64_t{kLargestRationalLimit};

// The two memo bits of one value.
struct MemoBits {
  std::uint8_t tried;
  std::uint8_t divides;
};
constexpr MemoBits kAtOne{1, 2};
constexpr MemoBits kAtMinusOne{4, 8};

// The bits of the table below.
constexpr std::uint8_t kDividesAtOne = 1;
constexpr std::uint8_t kDividesAtMinusOne = 2;

// The values at 1 and -1 of the integer polynomial, and what is known of their divisors.
struct Screens {
  std::int64_t valueAtOne;
  std::int64_t valueAtMinusOne;
  // Both values nonzero and within the divisor table, the usual case: the table's divisors
  // are marked in `divides` for d = 1..reach, reach the larger magnitude or, where less, the
  // largest p + q of the pairs; entry reach + 1 is 0 and stands for every larger d, which
  // divides neither value or is never asked about.
  bool tabled;
  std::int64_t reach;
  std::uint8_t divides[kLargestTabledNumber + 2];
  // Otherwise, the divisors worked out as the pair loop asks.
  std::int64_t remembered;  // memo[1..remembered] is in use
  // Per divisor, for each of the two values: whether it was tried and whether it divides.
  std::uint8_t memo[kRememberedDivisors + 1];
};

std::int64_t Magnitude(std::int64_t x) { return x < 0 ? -x : x; }

void MarkDivisorsOf(std::int64_t value, std::uint8_t bit, Screens& screens) {
  const TabledDivisors divisors = DivisorsOf(static_cast<std::int32_t>(Magnitude(value)));
  for (const std::uint16_t* d = divisors.begin; d != divisors.end && *d <= screens.reach; ++d) {
    screens.divides[*d] = static_cast<std::uint8_t>(screens.divides[*d] | bit);
  }
}

// Requires: the two values set, remembered set to the largest p + q of the pairs or less.
void PrepareScreens(Screens& screens, std::int64_t largestSum) {
  const std::int64_t one = Magnitude(screens.valueAtOne);
  const std::int64_t minusOne = Magnitude(screens.valueAtMinusOne);
  screens.tabled =
      one != 0 && minusOne != 0 && one <= kLargestTabledNumber && minusOne <= kLargestTabledNumber;
  if (!screens.tabled) {
    std::memset(screens.memo, 0, static_cast<std::size_t>(screens.remembered) + 1);
    return;
  }
  screens.reach = std::min(std::max(one, minusOne), largestSum);
  std::memset(screens.divides, 0, static_cast<std::size_t>(screens.reach) + 2);
  MarkDivisorsOf(screens.valueAtOne, kDividesAtOne, screens);
  MarkDivisorsOf(screens.valueAtMinusOne, kDividesAtMinusOne, screens);
}

// Whether d divides the value whose memo bits are `bits`. Requires: d != 0.
bool Divides(Screens& screens, std::int64_t value, std::int64_t d, MemoBits bits) {
  const std::int64_t magnitude = Magnitude(d);  // only whether the remainder is 0 matters
  if (magnitude > screens.remembered) return value % magnitude == 0;
  std::uint8_t& memo = screens.memo[magnitude];
  if ((memo & bits.tried) == 0) {
    memo =
        static_cast<std::uint8_t>(memo | bits.tried | (value % magnitude == 0 ? bits.divides : 0));
  }
  return (memo & bits.divides) != 0;
}

// The screens are necessary for p/q or -p/q to be a root of the integer polynomial: p/q needs
// p - q to divide its value at 1 and p + q its value at -1, -p/q the other way round; the
// screens ask for one of each. Requires: p != q, p >= 0, q >= 1.
bool PassesScreens(Screens& screens, std::int64_t p, std::int64_t q) {
  const std::int64_t difference = p - q;
  const std::int64_t sum = p + q;
  const bool atOne = Divides(screens, screens.valueAtOne, difference, kAtOne) ||
                     Divides(screens, screens.valueAtOne, sum, kAtOne);
  return atOne && (Divides(screens, screens.valueAtMinusOne, sum, kAtMinusOne) ||
                   Divides(screens, screens.valueAtMinusOne, difference, kAtMinusOne));
}

// The same from the table, without a branch, for any p >= 0 and q >= 0: false for q == p and
// q == 0, which give no pair. Requires: screens.tabled.
bool PassesTabledScreens(const Screens& screens, std::int64_t p, std::int64_t q) {
  const std::int64_t beyond = screens.reach + 1;
  const std::int64_t distance = std::min(p < q ? q - p : p - q, beyond);
  const std::int64_t sum = std::min(p + q, beyond);
  const int either = screens.divides[distance] | screens.divides[sum];
  return ((p != q) & (q != 0) & (either == (kDividesAtOne | kDividesAtMinusOne))) != 0;
}

// The indices j, increasing, of the denominators q that make a pair with p and pass the
// screens, in passing[]; returns how many. The screens do not change as roots are found, so
// a whole row is screened at once: most pairs fail, and a row of them costs no branch each.
int ScreenRow(Screens& screens, std::int32_t p, const DivisorList& denominators, int* passing) {
  int count = 0;
  if (screens.tabled) {
    for (int j = 0; j < denominators.count; ++j) {
      passing[count] = j;
      count += PassesTabledScreens(screens, p, denominators.entry[j]) ? 1 : 0;
    }
    return count;
  }
  for (int j = 0; j < denominators.count; ++j) {
    const std::int32_t q = denominators.entry[j];
    // A leading coefficient that became the integer 0 gives no denominator.
    if (p == q || q == 0) continue;
    if (PassesScreens(screens, p, q)) passing[count++] = j;
  }
  return count;
}

// Where in the pair loop the last root was found: numerator and denominator list indices.
struct Position {
  int i, j;
};

// Whether the pair (p, q) at (i, j), i >= 1, repeats an earlier call that left P as it is.
// Requires: p >= 1 (every numerator after the first is a divisor), q >= 1.
// With g = gcd(p, q) > 1, the pair (p/g, q/g) tests the same two values (the same quotients,
// correctly rounded); it lies in the lists, p/g being a divisor entry below p and q/g one
// below q (or, for q = an, one when it is within the bound); it passes the screens whenever
// (p, q) does, since p/g ± q/g divides p ± q; and it comes earlier in the loop. If no root
// was found since, P is the one it saw, and this call would find nothing either.
bool RepeatsEarlierPair(std::int32_t p, std::int32_t q, int j, const DivisorList& numerators,
                        const DivisorList& denominators, std::int32_t denominatorBound,
                        Position lastRoot) {
  const std::int32_t g = Gcd(p, q);
  if (g == 1) return false;
  const std::int32_t reducedP = p / g;
  const std::int32_t reducedQ = q / g;
  if (j == 0 && reducedQ > denominatorBound) return false;
  // No root yet, or the last one at the first numerator, which comes before every pair here.
  if (lastRoot.i <= 0) return true;
  // Positions compared by values: both lists increase after their first entry.
  const std::int32_t pAtRoot = numerators.entry[lastRoot.i];
  if (reducedP != pAtRoot) return reducedP > pAtRoot;
  return lastRoot.j == 0 || reducedQ > denominators.entry[lastRoot.j];
}

// The remainder's coefficients in double, when they are integers within 32 bits exactly, for
// as long as no root changes the remainder.
struct DoubleCoefficients {
  int madeAtCount;  // RT.count when made; -1 for none
  int degree;
  double coef[kMaxDegree + 1];
};

DoubleCoefficients DoublesOf(const IntegerRemainder& integers, int count) {
  DoubleCoefficients doubles;
  doubles.madeAtCount = integers.exact ? count : -1;
  doubles.degree = integers.L.degree;
  for (int i = 0; i <= doubles.degree; ++i) doubles.coef[i] = integers.L.coef[i];
  return doubles;
}

// Whether TryRationalCandidate(p, q) would certainly find no root, told by a cheap evaluation
// in double: with A = Σ|c_i|·X^i and B = A'(X) for X at least |p/q| and its extended quotient,
// Horner's rule in long double at that quotient and in double at its own lie within
// (2n + 2)·2^-53·(A + X·B) of P(p/q) (their rounding errors and the distance of each quotient
// from p/q), so a double value beyond four times that and twice the tolerance leaves the
// extended one beyond the tolerance. Overflow or NaN gives no answer. Requires: p >= 0, q >= 1.
bool CertainlyNoRoot(const DoubleCoefficients& doubles, std::int32_t p, std::int32_t q) {
  const int n = doubles.degree;
  const double x = static_cast<double>(p) / static_cast<double>(q);
  const double reach = x * (1 + 0x1p-50);
  double plus = 0;
  double minus = 0;
  double majorant = 0;
  double slope = 0;
  for (int i = n; i >= 0; --i) {
    const double c = doubles.coef[i];
    slope = slope * reach + majorant;
    majorant = majorant * reach + std::fabs(c);
    plus = plus * x + c;
    minus = minus * -x + c;
  }
  const double slack =
      4 * (2 * n + 2) * 0x1p-53 * (majorant + reach * slope) + 2 * kRationalCandidateTolerance;
  return std::fabs(plus) > slack && std::fabs(minus) > slack;
}

void RemoveZeroRoots(WorkingSolve& work) {
  Polynomial& P = work.P;
  for (int removed = 0;
       removed <= kMaxDegree && P.coef[0] == 0 && P.degree >= 1 && work.RT.count < kMaxDegree;
       ++removed) {
    work.AppendRoot(0, 0, Method::kRational);
    P.degree = static_cast<std::uint8_t>(P.degree - 1);
    for (int i = 0; i <= P.degree; ++i) P.coef[i] = P.coef[i + 1];
  }
}

}  // namespace

bool RationalRootSearch(WorkingSolve& work, std::int32_t limit, RemainderIntegers& remainder) {
  const std::uint8_t startCount = work.RT.count;
  RemoveZeroRoots(work);

  const std::optional<IntegerRemainder>& integerized = remainder.Of(work);
  if (!integerized) return false;
  // Taken before 1 and -1 are tried, which may change the remainder and what `remainder` holds.
  Screens screens;
  screens.valueAtOne = integerized->valueAtOne;
  screens.valueAtMinusOne = integerized->valueAtMinusOne;
  const IntegerPolynomial& integers = integerized->L;
  const std::int32_t a0 = std::abs(integers.coef[0]);
  const std::int32_t an = std::abs(integers.coef[integers.degree]);

  const DoubleCoefficients doubles = DoublesOf(*integerized, work.RT.count);

  if (!remainder.ScanOffered(work, 1)) TryRationalCandidate(work, 1, 1, Method::kRational);

  DivisorList numerators;
  DivisorList denominators;
  ListDivisors(a0, limit, numerators);
  ListDivisors(an, limit, denominators);
  const std::int32_t denominatorBound = std::min(limit, an / 2);
  // Every p ± q is at most a0 + an.
  screens.remembered = std::min<std::int64_t>(kRememberedDivisors, std::int64_t{a0} + an);
  PrepareScreens(screens, std::int64_t{a0} + an);

  Position lastRoot{-1, -1};
  int passing[kDivisorCapacity];
  for (int i = 0; i < numerators.count && work.P.degree > 0; ++i) {
    const std::int32_t p = numerators.entry[i];
    const int passingCount = ScreenRow(screens, p, denominators, passing);
    for (int k = 0; k < passingCount && work.P.degree > 0; ++k) {
      const int j = passing[k];
      const std::int32_t q = denominators.entry[j];
      if (q == 1 && remainder.ScanOffered(work, p)) continue;
      if (i > 0 &&
          RepeatsEarlierPair(p, q, j, numerators, denominators, denominatorBound, lastRoot)) {
        continue;
      }
      const std::uint8_t before = work.RT.count;
      if (doubles.madeAtCount == before && CertainlyNoRoot(doubles, p, q)) continue;
      TryRationalCandidate(work, p, q, Method::kRational);
      if (work.RT.count != before) lastRoot = Position{i, j};
    }
  }
  return work.RT.count != startCount;
}

}  // namespace tornal
