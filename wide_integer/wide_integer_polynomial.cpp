// A root p/q (gcd 1) of an integer polynomial makes qx − p divide it over the integers (Gauss's
// lemma), so the synthetic division by qx − p is exact at every step exactly when p/q is a
// root; the same for the monic x² − 2ax + a² + b² of a Gaussian integer.
#include "wide_integer/wide_integer_polynomial.h"

#include <cmath>
#include <cstdint>

namespace tornal {
namespace {

// Integer coefficients of P times a power of two, each below 2^63 in magnitude.
constexpr int kCoefficientBits = 63;

}  // namespace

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

int Multiplicity(const WideIntegerPolynomial& C, Wide p, Wide q, bool gauss, int most) {
  WideIntegerPolynomial T = C;
  int found = 0;
  while (found < most &&
         (gauss ? DivideQuadratic(T, 2 * p, p * p + q * q) : DivideLinear(T, p, q))) {
    ++found;
  }
  return found;
}

}  // namespace tornal
