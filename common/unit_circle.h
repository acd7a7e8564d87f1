// Points of the unit circle in double, made at compile time: starting points follow each
// other by products with them, with no sine or cosine at run time.
#ifndef TORNAL_COMMON_UNIT_CIRCLE_H_
#define TORNAL_COMMON_UNIT_CIRCLE_H_

namespace tornal {

struct Unit {
  double re, im;
};

constexpr Unit Times(Unit a, Unit b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// e^{i·angle} by the series (|angle| <= 2π, whose largest term is below 100: the sums keep the
// double's bits).
constexpr Unit UnitAt(long double angle) {
  long double sum[4] = {};  // the terms of k ≡ 0, 1, 2, 3 mod 4
  long double term = 1;
  for (int k = 0; k < 64; ++k) {
    sum[k % 4] += term;
    term = term * angle / (k + 1);
  }
  return {static_cast<double>(sum[0] - sum[2]), static_cast<double>(sum[1] - sum[3])};
}

}  // namespace tornal

#endif  // TORNAL_COMMON_UNIT_CIRCLE_H_
