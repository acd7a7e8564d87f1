// The Aberth–Ehrlich iteration: z_i −= N_i/(1 − N_i·Σ_{j≠i} 1/(z_i − z_j)), N_i = P(z_i)/P'(z_i),
// all corrections from the same values (Jacobi), so a set closed under conjugation stays so.
// A root stops where |P(z)| is within the rounding of its evaluation (no correction can be
// more than noise there), where a correction no longer shrinks near that level, or after a
// correction below 2^-40 of the value: the iteration converges cubically at a simple root,
// so the next one would be below the last bit.
#include "answer/polish_roots.h"

#include <cmath>
#include <limits>

#include "answer/rounding_bounds.h"

namespace tornal {
namespace {

// |P(z)| at most this times Σ|a_k||z|^k is within the rounding of Horner's rule.
constexpr long double kNoise = 2 * 0x1p-64L;
// Up to this times Σ|a_k||z|^k, a correction that does not shrink is taken for noise.
constexpr long double kNearNoise = 512 * 0x1p-64L;
// A correction below this relative size is the last one a root needs.
constexpr long double kLastCorrection = 0x1p-40L;

long double Size(Complex z) { return std::fabs(z.re) + std::fabs(z.im); }

// 1/d by one division where |d|² is safely in range, as the iteration needs it no closer.
Complex Reciprocal(Complex d) {
  const long double big = std::fabs(d.re) > std::fabs(d.im) ? std::fabs(d.re) : std::fabs(d.im);
  if (big < kSquareSafeHigh && big > kSquareSafeLow) {
    const long double inverse = 1 / (d.re * d.re + d.im * d.im);
    return {d.re * inverse, -d.im * inverse};
  }
  return Complex{1, 0} / d;
}

struct Newton {
  Complex value;
  Complex derivative;
  long double scale;  // Σ|a_k||z|^k
};

Newton Evaluate(const Polynomial& P, Complex z) {
  const long double az = Modulus(z);
  Complex p{P.coef[P.degree], 0};
  Complex d{0, 0};
  long double s = std::fabs(P.coef[P.degree]);
  for (int k = P.degree - 1; k >= 0; --k) {
    d = d * z + p;
    p = p * z;
    p.re += P.coef[k];
    s = s * az + std::fabs(P.coef[k]);
  }
  return {p, d, s};
}

}  // namespace

void PolishRoots(const Polynomial& P, Complex* z, const bool* fixed, int count, int maxSweeps) {
  bool settled[kMaxDegree];
  long double last[kMaxDegree];
  Complex next[kMaxDegree];
  for (int i = 0; i < count; ++i) {
    settled[i] = fixed[i];
    last[i] = std::numeric_limits<long double>::infinity();
  }
  for (int sweep = 0; sweep < maxSweeps; ++sweep) {
    bool moved = false;
    for (int i = 0; i < count; ++i) {
      next[i] = z[i];
      if (settled[i]) continue;
      const Newton at = Evaluate(P, z[i]);
      const long double residual = Size(at.value);
      if (!(residual > kNoise * at.scale) || (at.derivative.re == 0 && at.derivative.im == 0)) {
        settled[i] = true;
        continue;
      }
      Complex S{0, 0};
      bool coincides = false;
      for (int j = 0; j < count && !coincides; ++j) {
        if (j == i) continue;
        const Complex d = z[i] - z[j];
        coincides = d.re == 0 && d.im == 0;
        if (!coincides) S = S + Reciprocal(d);
      }
      const Complex N = at.value / at.derivative;
      Complex delta = N / (Complex{1, 0} - N * S);
      if (z[i].im == 0) delta.im = 0;
      const long double size = Size(delta);
      if (coincides || !std::isfinite(size) ||
          (size >= last[i] && residual <= kNearNoise * at.scale)) {
        settled[i] = true;
        continue;
      }
      last[i] = size;
      next[i] = z[i] - delta;
      if (size <= kLastCorrection * Size(z[i])) {
        settled[i] = true;
      } else {
        moved = true;
      }
    }
    for (int i = 0; i < count; ++i) z[i] = next[i];
    if (!moved) break;
  }
}

}  // namespace tornal
