// A root p/q (gcd 1) of an integer polynomial makes qx − p divide it over the integers (Gauss's
// lemma), so the synthetic division by qx − p is exact at every step exactly when p/q is a
// root; the same for the monic x² − 2ax + a² + b² of a Gaussian integer. Every step checks for
// overflow of the 128-bit integers and gives up rather than wrap. Each division that goes
// through is one more factor: the multiplicity is counted, not guessed.
#include "certify/exact_root_check.h"

#include <cmath>
#include <cstdint>

namespace tornal {
namespace {

using Wide = __int128;

// Integer coefficients of P times a power of two, each below 2^63 in magnitude.
constexpr int kCoefficientBits = 63;
// Continued-fraction steps tried for a rational value; its convergents' denominators grow at
// least like the Fibonacci numbers, past 2^63 within 92 steps.
constexpr int kFractionSteps = 96;
constexpr Wide kLargestDenominator = static_cast<Wide>(1) << 62;

struct WideIntegerPolynomial {
  Wide coef[kCoefficientSlots];
  int degree;
};

bool Mul(Wide a, Wide b, Wide& r) { return !__builtin_mul_overflow(a, b, &r); }
bool Add(Wide a, Wide b, Wide& r) { return !__builtin_add_overflow(a, b, &r); }

// P·2^s with integer coefficients below 2^63, when the coefficients' bits span few enough
// places.
bool Integerize(const Polynomial& P, WideIntegerPolynomial& C) {
  int lowest = 0;
  int highest = 0;
  bool any = false;
  for (int k = 0; k <= P.degree; ++k) {
    const long double c = P.coef[k];
    if (c == 0) continue;
    const int e = std::ilogb(c);
    std::uint64_t significand = static_cast<std::uint64_t>(std::scalbn(std::fabs(c), 63 - e));
    const int low = e - 63 + __builtin_ctzll(significand);
    if (!any || low < lowest) lowest = low;
    if (!any || e > highest) highest = e;
    any = true;
  }
  if (!any || highest - lowest >= kCoefficientBits) return false;
  C.degree = P.degree;
  for (int k = 0; k <= P.degree; ++k) {
    C.coef[k] = static_cast<Wide>(std::scalbn(P.coef[k], -lowest));
  }
  return true;
}

// C = (qx − p)·B; false (C unchanged) where a division leaves a remainder or overflows.
bool DivideLinear(WideIntegerPolynomial& C, Wide p, Wide q) {
  const int d = C.degree;
  if (d < 1) return false;
  Wide B[kCoefficientSlots];
  if (C.coef[d] % q != 0) return false;
  B[d - 1] = C.coef[d] / q;
  for (int k = d - 1; k >= 1; --k) {
    Wide pb, sum;
    if (!Mul(p, B[k], pb) || !Add(C.coef[k], pb, sum) || sum % q != 0) return false;
    B[k - 1] = sum / q;
  }
  Wide pb;
  if (!Mul(p, B[0], pb) || C.coef[0] != -pb) return false;
  C.degree = d - 1;
  for (int k = 0; k < d; ++k) C.coef[k] = B[k];
  return true;
}

// C = (x² − sx + t)·B; false (C unchanged) where a remainder is left or a step overflows.
bool DivideQuadratic(WideIntegerPolynomial& C, Wide s, Wide t) {
  const int d = C.degree;
  if (d < 2) return false;
  Wide B[kCoefficientSlots + 2] = {};
  for (int k = d; k >= 2; --k) {
    Wide sb, tb, sum;
    if (!Mul(s, B[k - 1], sb) || !Mul(t, B[k], tb) || !Add(C.coef[k], sb, sum) ||
        !Add(sum, -tb, sum)) {
      return false;
    }
    B[k - 2] = sum;
  }
  Wide sb, tb, r1, r0;
  if (!Mul(s, B[0], sb) || !Mul(t, B[1], tb) || !Add(C.coef[1], sb, r1) || !Add(r1, -tb, r1) ||
      r1 != 0) {
    return false;
  }
  if (!Mul(t, B[0], tb) || !Add(C.coef[0], -tb, r0) || r0 != 0) return false;
  C.degree = d - 2;
  for (int k = 0; k <= C.degree; ++k) C.coef[k] = B[k];
  return true;
}

// The convergents p/q of |x|'s continued fraction, smallest denominator first, from the exact
// value of |x| as numerator/denominator. Requires: x != 0, -60 <= ilogb(x) <= 60.
class Convergents {
 public:
  explicit Convergents(long double x) {
    const int e = std::ilogb(x);
    a_ = static_cast<Wide>(std::scalbn(std::fabs(x), 63 - e));
    b_ = static_cast<Wide>(1) << (63 - e);
  }

  // The next convergent; false after the last one, after kFractionSteps, or where the next
  // would overflow.
  bool Next(Wide& p, Wide& q) {
    if (steps_ == kFractionSteps || b_ == 0) return false;
    ++steps_;
    const Wide digit = a_ / b_;
    const Wide rest = a_ % b_;
    Wide pn, qn;
    if (!Mul(digit, p1_, pn) || !Add(pn, p0_, pn) || !Mul(digit, q1_, qn) ||
        !Add(qn, q0_, qn)) {
      steps_ = kFractionSteps;
      return false;
    }
    p0_ = p1_, p1_ = pn, q0_ = q1_, q1_ = qn;
    a_ = b_, b_ = rest;
    p = pn;
    q = qn;
    return true;
  }

 private:
  Wide a_, b_;
  Wide p0_ = 0, p1_ = 1, q0_ = 1, q1_ = 0;
  int steps_ = 0;
};

// The fraction p/q (q >= 1) with q at most kLargestDenominator that x is the nearest long
// double to, among the convergents of x's continued fraction (which holds every such p/q
// with q² well below 1/|x − p/q|, Legendre); false where none is.
bool NearestFraction(long double x, Wide& p, Wide& q) {
  const int e = std::ilogb(x);
  if (e > 60 || e < -60) return false;
  Convergents convergents(x);
  Wide pn, qn;
  while (convergents.Next(pn, qn)) {
    if (qn > kLargestDenominator) return false;
    const long double value = static_cast<long double>(pn) / static_cast<long double>(qn);
    if (value == std::fabs(x)) {
      p = x < 0 ? -pn : pn;
      q = qn;
      return true;
    }
  }
  return false;
}

int CountAt(const Complex* z, int count, Complex value) {
  int n = 0;
  for (int j = 0; j < count; ++j) n += z[j] == value;
  return n;
}

// The multiplicity found by dividing as often as it goes; C keeps the divisions only when
// they number `expected`.
template <typename Divide>
bool DivideOut(WideIntegerPolynomial& C, int expected, Divide divide) {
  WideIntegerPolynomial trial = C;
  int found = 0;
  while (found <= expected && divide(trial)) ++found;
  if (found != expected) return false;
  C = trial;
  return true;
}

// The multiplicity of p/q (or of a + bi when gauss) as a root of C, up to most; C untouched.
int Multiplicity(const WideIntegerPolynomial& C, Wide p, Wide q, bool gauss, int most) {
  WideIntegerPolynomial T = C;
  int found = 0;
  while (found < most &&
         (gauss ? DivideQuadratic(T, 2 * p, p * p + q * q) : DivideLinear(T, p, q))) {
    ++found;
  }
  return found;
}

}  // namespace

NearbyRoot NearbyExactRoot(const Polynomial& P, Complex c, long double radius, int most) {
  NearbyRoot none{0, c};
  WideIntegerPolynomial C;
  if (!Integerize(P, C)) return none;
  if (std::fabs(c.im) > radius) {
    const long double a = std::rint(c.re);
    const long double b = std::rint(std::fabs(c.im));
    if (!(std::fabs(a) < 0x1p31L && b < 0x1p31L && b > 0) ||
        std::hypot(c.re - a, std::fabs(c.im) - b) > radius) {
      return none;
    }
    const int m = Multiplicity(C, static_cast<Wide>(a), static_cast<Wide>(b), true, most);
    return {m, {a, c.im > 0 ? b : -b}};
  }
  // The convergents of c.re, smallest denominator first, the first within the radius.
  const long double x = c.re;
  const int e = std::ilogb(x);
  if (x == 0 || e > 60 || e < -60) return none;
  const Wide leading = C.coef[C.degree] < 0 ? -C.coef[C.degree] : C.coef[C.degree];
  Convergents convergents(x);
  Wide p1, q1;
  while (convergents.Next(p1, q1)) {
    if (q1 > leading || q1 > kLargestDenominator) return none;
    const long double value = static_cast<long double>(p1) / static_cast<long double>(q1);
    if (p1 == 0 || std::fabs(value - std::fabs(x)) > radius) continue;
    const Wide p = x < 0 ? -p1 : p1;
    const int m = Multiplicity(C, p, q1, false, most);
    if (m > 0) return {m, {x < 0 ? -value : value, 0}};
  }
  return none;
}

ExactRoots ExactRootCheck(const Polynomial& P, const Complex* z, const bool* candidate,
                          int count) {
  ExactRoots result{};
  result.rest = P;
  Polynomial rest = P;
  bool deflated = false;

  int zeros = 0;
  while (zeros < P.degree && P.coef[zeros] == 0) ++zeros;
  if (zeros > 0 && CountAt(z, count, {0, 0}) == zeros) {
    for (int j = 0; j < count; ++j) result.exact[j] = z[j] == Complex{0, 0};
    rest.degree = static_cast<std::uint8_t>(P.degree - zeros);
    for (int k = 0; k <= rest.degree; ++k) rest.coef[k] = P.coef[k + zeros];
    deflated = true;
    result.rest = rest;
  }

  bool any = false;
  for (int i = 0; i < count; ++i) any = any || (candidate[i] && !result.exact[i]);
  WideIntegerPolynomial C;
  if (any && rest.degree >= 1 && Integerize(rest, C)) {
    for (int i = 0; i < count; ++i) {
      if (result.exact[i]) continue;
      const Complex v = z[i];
      bool proven = false;
      long double radius = 0;
      if (!candidate[i]) continue;
      if (v.im == 0) {
        Wide p, q;
        if (NearestFraction(v.re, p, q)) {
          proven = DivideOut(C, CountAt(z, count, v),
                             [p, q](WideIntegerPolynomial& T) { return DivideLinear(T, p, q); });
          // q a power of two: p/q is the value itself.
          if ((q & (q - 1)) != 0) radius = std::scalbn(1.0L, std::ilogb(v.re) - 64);
        }
      } else if (v.im > 0 && std::rint(v.re) == v.re &&
                 std::rint(v.im) == v.im && std::fabs(v.re) < 0x1p31L && v.im < 0x1p31L) {
        const Wide a = static_cast<Wide>(v.re);
        const Wide b = static_cast<Wide>(v.im);
        const int m = CountAt(z, count, v);
        proven = CountAt(z, count, {v.re, -v.im}) == m &&
                 DivideOut(C, m, [a, b](WideIntegerPolynomial& T) {
                   return DivideQuadratic(T, 2 * a, a * a + b * b);
                 });
      }
      if (!proven) continue;
      for (int j = 0; j < count; ++j) {
        if (z[j] == v || (v.im != 0 && z[j] == Complex{v.re, -v.im})) {
          result.exact[j] = true;
          result.radius[j] = radius;
        }
      }
      deflated = true;
    }
    if (deflated && C.degree < rest.degree) {
      bool fits = true;
      for (int k = 0; k <= C.degree; ++k) {
        const Wide c = C.coef[k] < 0 ? -C.coef[k] : C.coef[k];
        fits = fits && c < (static_cast<Wide>(1) << 64);
      }
      // Where the quotient does not fit the coefficients, only the zero roots stay proven.
      if (!fits) {
        for (int j = 0; j < count; ++j) {
          if (!(z[j] == Complex{0, 0}) || zeros == 0) result.exact[j] = false;
          result.radius[j] = 0;
        }
        return result;
      }
      rest.degree = static_cast<std::uint8_t>(C.degree);
      for (int k = 0; k <= C.degree; ++k) rest.coef[k] = static_cast<long double>(C.coef[k]);
    }
  }
  if (deflated) result.rest = rest;
  return result;
}

}  // namespace tornal
