// The Aberth–Ehrlich iteration: z_i −= N_i/(1 − N_i·Σ_{j≠i} 1/(z_i − z_j)), N_i = P(z_i)/P'(z_i),
// all corrections from the same values (Jacobi), so a set closed under conjugation stays so.
// Once a correction is small, one that does not shrink is rounding noise: the root stops
// there, without taking it. Far from the roots (the fallback's starts) corrections may grow
// for a while, and the roots go on.
#include "answer/polish_roots.h"

#include <cmath>
#include <limits>

namespace tornal {
namespace {

// Below this relative size a correction is at the end of the iteration; one that then grows
// is noise.
constexpr long double kSmallCorrection = 0x1p-40L;
// Below this relative size a correction changes at most the last bits: nothing to gain.
constexpr long double kNegligibleCorrection = 0x1p-62L;

long double Size(Complex z) { return std::fabs(z.re) + std::fabs(z.im); }

// N = P(z)/P'(z) by Horner's rule on the value and the derivative together; false where P'
// vanishes or a value is not finite. *atRoot when P(z) is exactly 0.
bool NewtonCorrection(const Polynomial& P, Complex z, Complex& N, bool& atRoot) {
  Complex p{P.coef[P.degree], 0};
  Complex d{0, 0};
  for (int k = P.degree - 1; k >= 0; --k) {
    d = d * z + p;
    p = p * z;
    p.re += P.coef[k];
  }
  atRoot = p.re == 0 && p.im == 0;
  if (atRoot) return true;
  if (d.re == 0 && d.im == 0) return false;
  N = p / d;
  return std::isfinite(N.re) && std::isfinite(N.im);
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
      Complex N;
      bool atRoot = false;
      if (!NewtonCorrection(P, z[i], N, atRoot) || atRoot) {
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
      if (coincides) {
        settled[i] = true;
        continue;
      }
      Complex delta = N / (Complex{1, 0} - N * S);
      if (z[i].im == 0) delta.im = 0;
      const long double size = Size(delta);
      const long double scale = Size(z[i]);
      if (!std::isfinite(size) || (size >= last[i] && last[i] <= kSmallCorrection * scale)) {
        settled[i] = true;
        continue;
      }
      last[i] = size;
      next[i] = z[i] - delta;
      if (size <= kNegligibleCorrection * scale) {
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
