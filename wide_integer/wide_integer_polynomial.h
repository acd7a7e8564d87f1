// Integer polynomials in 128-bit integers for the proof of exact roots: every step checked for
// overflow, giving up rather than wrapping.
#ifndef TORNAL_WIDE_INTEGER_WIDE_INTEGER_POLYNOMIAL_H_
#define TORNAL_WIDE_INTEGER_WIDE_INTEGER_POLYNOMIAL_H_

#include "engine/engine.h"

namespace tornal {

using Wide = __int128;

struct WideIntegerPolynomial {
  Wide coef[kCoefficientSlots];
  int degree;
};

// r = a·b, r = a + b; false where the result overflows.
inline bool Mul(Wide a, Wide b, Wide& r) { return !__builtin_mul_overflow(a, b, &r); }
inline bool Add(Wide a, Wide b, Wide& r) { return !__builtin_add_overflow(a, b, &r); }

// P·2^s with integer coefficients below 2^63, when the coefficients' bits span few enough
// places; false (C unset) where they do not, or every coefficient is 0.
bool Integerize(const Polynomial& P, WideIntegerPolynomial& C);

// C = (qx − p)·B; false (C unchanged) where a division leaves a remainder or overflows.
bool DivideLinear(WideIntegerPolynomial& C, Wide p, Wide q);

// C = (x² − sx + t)·B; false (C unchanged) where a remainder is left or a step overflows.
bool DivideQuadratic(WideIntegerPolynomial& C, Wide s, Wide t);

// The multiplicity of p/q (of a + bi, p = a and q = b, when gauss) as a root of C, up to
// most; C untouched.
int Multiplicity(const WideIntegerPolynomial& C, Wide p, Wide q, bool gauss, int most);

}  // namespace tornal

#endif  // TORNAL_WIDE_INTEGER_WIDE_INTEGER_POLYNOMIAL_H_
