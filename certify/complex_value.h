// Complex numbers in long double for the proof's iterations and bounds: plain operations in a
// fixed order, so the rounding of every one is the one the bounds beside them assume.
#ifndef TORNAL_CERTIFY_COMPLEX_VALUE_H_
#define TORNAL_CERTIFY_COMPLEX_VALUE_H_

#include "certify/certify.h"

namespace tornal {

inline Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
inline Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
inline Complex operator*(Complex a, Complex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
// By one division where |b|² is safely in range, else scaled by the larger part, so neither
// square overflows nor underflows for finite b != 0.
inline Complex operator/(Complex a, Complex b) {
  if (b.im == 0) return {a.re / b.re, a.im / b.re};
  const long double x = b.re < 0 ? -b.re : b.re;
  const long double y = b.im < 0 ? -b.im : b.im;
  const long double big = x > y ? x : y;
  if (big < 0x1p8000L && big > 0x1p-8000L) {
    const long double inverse = 1 / (b.re * b.re + b.im * b.im);
    return {(a.re * b.re + a.im * b.im) * inverse, (a.im * b.re - a.re * b.im) * inverse};
  }
  const long double scale = x >= y ? b.re : b.im;
  const Complex s{b.re / scale, b.im / scale};
  const long double d = s.re * s.re + s.im * s.im;
  const Complex n{a.re * s.re + a.im * s.im, a.im * s.re - a.re * s.im};
  return {n.re / d / scale, n.im / d / scale};
}
inline bool operator==(Complex a, Complex b) { return a.re == b.re && a.im == b.im; }

}  // namespace tornal

#endif  // TORNAL_CERTIFY_COMPLEX_VALUE_H_
