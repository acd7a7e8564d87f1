// Points of the complex plane in either precision, with the few operations the iteration and
// the proof take, in a fixed order so that every rounding is the one the bounds assume.
#ifndef TORNAL_HIGH_DEGREE_PLANE_H_
#define TORNAL_HIGH_DEGREE_PLANE_H_

#include <cmath>

namespace tornal {

template <typename T>
struct Point {
  T re;
  T im;
};

template <typename T>
inline Point<T> operator-(Point<T> a, Point<T> b) {
  return {a.re - b.re, a.im - b.im};
}
template <typename T>
inline Point<T> operator*(Point<T> a, Point<T> b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
// Requires: b != 0 and |b|² in range, as the iteration's values are.
template <typename T>
inline Point<T> operator/(Point<T> a, Point<T> b) {
  const T d = b.re * b.re + b.im * b.im;
  return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}
template <typename T>
inline T Abs(Point<T> a) {
  return std::hypot(a.re, a.im);
}
template <typename T>
inline Point<T> Conjugate(Point<T> a) {
  return {a.re, -a.im};
}

using Value = Point<long double>;

}  // namespace tornal

#endif  // TORNAL_HIGH_DEGREE_PLANE_H_
