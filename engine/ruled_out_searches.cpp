// The searches' tests accept a candidate whose value, or whose quadratic's remainder, is
// within an absolute tolerance in long double, not only an exact root. The sieve proves that
// no candidate is an exact root; the bounds here prove that no candidate's rounded test comes
// within the tolerance either, for whole ranges of candidates at once. Where a bound fails
// the search runs as ever.
#include "engine/ruled_out_searches.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/integer_polynomial.h"
#include "engine/integerize_coefficients.h"
#include "engine/modular_root_sieve.h"
#include "engine/tolerances.h"

namespace tornal {
namespace {

// Integers below this in magnitude are exact in long double with room to spare: Horner's rule
// on integers forms exact values while every one of them stays below it.
constexpr double kExactIntegers = 0x1p62;
// Above the candidate tolerance, with room for its rounding to double.
constexpr double kTolerance = 1.000001 * static_cast<double>(kRationalCandidateTolerance);
// The double sums below round by less than a relative 2^-45 for degrees up to 30; this covers it.
constexpr double kRoundingMargin = 1 + 0x1p-40;

// L's coefficients in magnitude, as doubles once for all the bounds, and the largest of them
// below the lead.
struct Magnitudes {
  double coef[kMaxDegree + 1];
  int degree;
  double largestBelowLead;

  explicit Magnitudes(const IntegerPolynomial& L) : degree(L.degree) {
    std::int64_t largest = 0;
    for (int i = 0; i <= degree; ++i) {
      const std::int64_t magnitude = L.coef[i] < 0 ? -std::int64_t{L.coef[i]} : L.coef[i];
      coef[i] = static_cast<double>(magnitude);
      if (i < degree && magnitude > largest) largest = magnitude;
    }
    largestBelowLead = static_cast<double>(largest);
  }
};

// Neither is ever NaN here, which spares the library call.
double Smaller(double a, double b) { return b < a ? b : a; }

// Σ|c_i|·x^i and its derivative, for x >= 0.
struct Majorant {
  double value;
  double slope;
};

Majorant MajorantAt(const Magnitudes& A, double x) {
  Majorant m{0, 0};
  for (int i = A.degree; i >= 0; --i) {
    m.slope = m.slope * x + m.value;
    m.value = m.value * x + A.coef[i];
  }
  return Majorant{m.value * kRoundingMargin, m.slope * kRoundingMargin};
}

// From here on in magnitude, |c_n|·|x|^n >= 2·Σ_{i<n}|c_i|·|x|^i, M being the largest |c_i|
// below the lead: Σ_{i<n}|c_i|·|x|^i < M·|x|^n / (|x| - 1). There |P(x)| >= |c_n|·|x|^n / 2
// >= 1/2, and the evaluation in long double errs by less than a relative 2^-50 of it: no
// candidate from here on passes.
double DominanceStart(const Magnitudes& A) {
  return (1 + 2 * A.largestBelowLead / A.coef[A.degree]) * kRoundingMargin;
}

// The integer candidates: ±k for k up to the scan's limit, and the divisors of the constant
// term. Up to the dominance start their values are exact nonzero integers.
bool IntegerTestsRefuseNonRoots(const Magnitudes& A, double dominance,
                                std::int32_t integerScanLimit) {
  const double limit = integerScanLimit;
  const double largest = A.coef[0] > limit ? A.coef[0] : limit;
  return MajorantAt(A, Smaller(largest, dominance)).value < kExactIntegers;
}

// Whether every candidate ±p/q with q in [lo, hi], q dividing the lead, p at most |c_0| and
// p/q below the dominance start is refused: q^(n-1)·P(p/q) is a nonzero integer, and Horner's
// rule in long double at the rounded quotient errs by at most (2n + 2)·2^-64·(A + x·A').
bool RefusesDenominators(const Magnitudes& A, double lo, double hi, double dominance) {
  const int n = A.degree;
  const double x = Smaller(A.coef[0] / lo, dominance) * (1 + 0x1p-50);
  const Majorant m = MajorantAt(A, x);
  const double error = (2 * n + 2) * 0x1p-64 * (m.value + x * m.slope);
  double power = 1;
  for (int i = 1; i < n; ++i) power *= hi;
  return power * kRoundingMargin * (kTolerance + error) < 1;
}

// The denominators q >= 2 all at once, which the dominance start usually allows; else the
// lead itself, the only one above half of it, then bands [lo, 2lo).
bool RationalTestsRefuseNonRoots(const IntegerPolynomial& L, const Magnitudes& A,
                                 double dominance) {
  const std::int32_t lead = L.coef[L.degree] < 0 ? -L.coef[L.degree] : L.coef[L.degree];
  if (lead == 1 || RefusesDenominators(A, 2, lead, dominance)) return true;
  if (!RefusesDenominators(A, lead, lead, dominance)) return false;
  const std::int32_t half = lead / 2;
  for (std::int32_t lo = 2; lo <= half; lo *= 2) {
    const std::int32_t hi = lo > half / 2 ? half : 2 * lo - 1;
    if (!RefusesDenominators(A, lo, hi, dominance)) return false;
  }
  return true;
}

// The Gauss search offers x² + p·x + q with |p| = 2|r| <= 2√|c_0| and q = r² + s² at most
// (√|c_0| + 1)². On integer coefficients the factor test's division forms only integers,
// each within the majorants of its quotient; while they stay exact, a remainder that is not
// zero is at least 1, and only a factor, whose roots are Gaussian integers, passes.
bool GaussTestsRefuseNonFactors(const Magnitudes& A) {
  const double root = std::sqrt(A.coef[0]) * kRoundingMargin;
  const double p = 2 * root;
  const double q = (root + 1) * (root + 1) * kRoundingMargin;
  double next = 0;       // majorant of Q[i + 1]
  double afterNext = 0;  // of Q[i + 2]
  for (int i = A.degree - 2; i >= 0; --i) {
    const double quotient = A.coef[i + 2] + p * next + q * afterNext;
    afterNext = next;
    next = quotient;
  }
  // Each quotient is at least the one before it, so these bound every value formed.
  const double remainders = q * afterNext + (p + q) * next + A.coef[1] + A.coef[0];
  return remainders * kRoundingMargin < kExactIntegers;
}

}  // namespace

const RuledOutSearches::Verdict& RuledOutSearches::VerdictFor(const WorkingSolve& work) {
  if (madeAtCount_ == work.RT.count) return verdict_;
  madeAtCount_ = work.RT.count;
  verdict_ = Verdict{false, false};
  // Quadratics and lines are left to the searches: they cost little there.
  if (work.P.degree < 3) return verdict_;
  const std::optional<IntegerPolynomial> L = ExactIntegersOf(work.P);
  if (!L || L->coef[0] == 0) return verdict_;
  // The bounds first: they cost less than the sieve, and where they fail it need not run.
  const Magnitudes A(*L);
  const double dominance = DominanceStart(A);
  const bool rational = IntegerTestsRefuseNonRoots(A, dominance, integerScanLimit_) &&
                        RationalTestsRefuseNonRoots(*L, A, dominance);
  const bool gauss = GaussTestsRefuseNonFactors(A);
  if (!rational && !gauss) return verdict_;
  const ModularVerdict sieved = SieveModSmallPrimes(*L, rational, gauss);
  verdict_ = Verdict{sieved.noRationalRoot, sieved.noGaussianRoot};
  return verdict_;
}

}  // namespace tornal
