// Compensated Horner's rule (Graillat, Langlois and Louvet; for complex points Graillat and
// Ménissier-Morain): each step's product and sum are split into the rounded result and its
// exact error (TwoProduct by Dekker's splitting, 2^32 + 1 for the 64-bit significand, and
// TwoSum), and the errors are run through Horner's rule beside the values. P(z) is exactly the
// last value plus Σ z^k·(the exact errors of step k), so the bound is the running error of
// that second Horner's rule (as in EvaluateWithBound), the rounding of the errors' sums, and
// the final addition; Dekker's splitting is exact while no product nears overflow
// (kAccurateRange) and the underflow slack covers error terms below the normal range.
#include "certify/accurate_value.h"

#include <cmath>
#include <limits>

#include "certify/rounding_bounds.h"

namespace tornal {
namespace {

// Splits a 64-bit significand into two halves of 32 bits.
constexpr long double kSplitter = 4294967297.0L;
// Below this, the splitter's product and every step's product stay finite.
constexpr long double kAccurateRange = 0x1p16000L;

struct Pair {
  long double value;
  long double error;  // value + error == the exact result
};

Pair TwoSum(long double a, long double b) {
  const long double s = a + b;
  const long double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

Pair TwoProduct(long double a, long double b) {
  const long double p = a * b;
  const long double ca = kSplitter * a;
  const long double ah = ca - (ca - a);
  const long double al = a - ah;
  const long double cb = kSplitter * b;
  const long double bh = cb - (cb - b);
  const long double bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

}  // namespace

BoundedValue AccurateValue(const Polynomial& P, Complex z) {
  const int n = P.degree;
  const bool real = z.im == 0;
  const long double az = ModulusUpper(z);
  const long double kappa = real ? kRealStepError : kComplexStepError;
  long double sr = P.coef[n];
  long double si = 0;
  long double cr = 0;
  long double ci = 0;
  long double bound = 0;
  for (int k = n - 1; k >= 0; --k) {
    const Pair p1 = TwoProduct(sr, z.re);
    const Pair p2 = TwoProduct(si, z.im);
    const Pair t = TwoSum(p1.value, -p2.value);
    const Pair u1 = TwoProduct(sr, z.im);
    const Pair u2 = TwoProduct(si, z.re);
    const Pair v = TwoSum(u1.value, u2.value);
    const Pair r = TwoSum(t.value, P.coef[k]);
    const long double errorRe = ((p1.error - p2.error) + t.error) + r.error;
    const long double errorIm = (u1.error + u2.error) + v.error;
    // The sums of the exact errors round (γ3 at most); the compensation's own Horner step
    // errs as a plain one does.
    const long double parts = std::fabs(p1.error) + std::fabs(p2.error) + std::fabs(t.error) +
                              std::fabs(r.error) + std::fabs(u1.error) + std::fabs(u2.error) +
                              std::fabs(v.error);
    const long double carried = (std::fabs(cr) + std::fabs(ci)) * az;
    bound = az * bound + kappa * (carried + std::fabs(errorRe) + std::fabs(errorIm)) +
            3.25L * kUnitRoundoff * parts + kUnderflowSlack;
    const long double nr = cr * z.re - ci * z.im + errorRe;
    ci = cr * z.im + ci * z.re + errorIm;
    cr = nr;
    sr = r.value;
    si = v.value;
  }
  const Complex value{sr + cr, si + ci};
  bound = (bound + kUnitRoundoff * (std::fabs(value.re) + std::fabs(value.im))) * kRoundUp;
  if (!std::isfinite(bound) || !(Modulus({sr, si}) < kAccurateRange) || !(az < kAccurateRange)) {
    bound = std::numeric_limits<long double>::infinity();
  }
  return {value, bound};
}

}  // namespace tornal
