// The Aberth–Ehrlich iteration: z_i −= N_i/(1 − N_i·Σ_{j≠i} 1/(z_i − z_j)), N_i = P(z_i)/P'(z_i),
// all corrections from the same values (Jacobi), so a set closed under conjugation stays so.
// A root stops where |P(z)| is within the rounding of its evaluation (no correction can be
// more than noise there), where a correction no longer shrinks near that level, or where it
// no longer changes the value.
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
// Below this relative size a correction changes at most the last bits.
constexpr long double kNegligibleCorrection = 0x1p-63L;

long double Size(Complex z) { return std::fabs(z.re) + std::fabs(z.im); }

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
        if (!coincides) S = S + Complex{1, 0} / d;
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
      if (size <= kNegligibleCorrection * Size(z[i])) {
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
