// Which values are tried as exact roots, and with which count: the exact methods' values
// (each a fraction p/q rounded to nearest or a Gaussian integer), zero, and in the search the
// convergents of a value near a component. Each division that goes through is one more
// factor: the multiplicity is counted, not guessed.
#include "certify/exact_root_check.h"

#include <cmath>
#include <cstdint>

#include "wide_integer/continued_fraction.h"
#include "wide_integer/wide_integer_polynomial.h"

namespace tornal {
namespace {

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

ExactRoots ExactRootCheck(const Polynomial& P, const Complex* z, const bool* candidate, int count) {
  ExactRoots result;
  result.deflated = false;
  for (int i = 0; i < count; ++i) {
    result.exact[i] = false;
    result.radius[i] = 0;
  }
  int zeros = 0;
  while (zeros < P.degree && P.coef[zeros] == 0) ++zeros;
  const bool zeroRoots = zeros > 0 && CountAt(z, count, {0, 0}) == zeros;
  bool any = false;
  for (int i = 0; i < count; ++i) {
    any = any || (candidate[i] && !(zeroRoots && z[i] == Complex{0, 0}));
  }
  // Nothing to try: P is the equation of the other roots, and no copy of it is made.
  if (!zeroRoots && !any) return result;

  Polynomial rest = P;
  bool deflated = false;
  if (zeroRoots) {
    for (int j = 0; j < count; ++j) result.exact[j] = z[j] == Complex{0, 0};
    rest.degree = static_cast<std::uint8_t>(P.degree - zeros);
    for (int k = 0; k <= rest.degree; ++k) rest.coef[k] = P.coef[k + zeros];
    deflated = true;
    result.deflated = true;
    result.rest = rest;
  }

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
      } else if (v.im > 0 && std::rint(v.re) == v.re && std::rint(v.im) == v.im &&
                 std::fabs(v.re) < 0x1p31L && v.im < 0x1p31L) {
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
  if (deflated) {
    result.deflated = true;
    result.rest = rest;
  }
  return result;
}

}  // namespace tornal
