// Compensated Horner's rule (Graillat, Langlois and Louvet; for complex points Graillat and
// Ménissier-Morain): each step's product and sum are split into the rounded result and its
// exact error (TwoProduct by Dekker's splitting, 2^32 + 1 for the 64-bit significand, and
// TwoSum), and the errors are run through Horner's rule beside the values.
#include "answer/accurate_value.h"

namespace tornal {
namespace {

// Splits a 64-bit significand into two halves of 32 bits.
constexpr long double kSplitter = 4294967297.0L;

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

Complex AccurateValue(const Polynomial& P, Complex z) {
  const int n = P.degree;
  long double sr = P.coef[n];
  long double si = 0;
  long double cr = 0;
  long double ci = 0;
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
    const long double nr = cr * z.re - ci * z.im + errorRe;
    ci = cr * z.im + ci * z.re + errorIm;
    cr = nr;
    sr = r.value;
    si = v.value;
  }
  return {sr + cr, si + ci};
}

}  // namespace tornal
