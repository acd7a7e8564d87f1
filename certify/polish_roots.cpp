// The Aberth–Ehrlich iteration: z_i −= N_i/(1 − N_i·Σ_{j≠i} 1/(z_i − z_j)), N_i = P(z_i)/P'(z_i),
// all corrections from the same values (Jacobi), so a set closed under conjugation stays so.
// A root stops where |P(z)| is within the rounding of its evaluation (no correction can be
// more than noise there), where a correction no longer shrinks near that level, or after a
// correction below 2^-40 of the value: the iteration converges cubically at a simple root,
// so the next one would be below the last bit.
#include "certify/polish_roots.h"

#include <cmath>
#include <limits>

#include "certify/accurate_value.h"
#include "certify/rounding_bounds.h"

namespace tornal {
namespace {

// |P(z)| at most this times Σ|a_k||z|^k is within the rounding of Horner's rule.
constexpr long double kNoise = 2 * 0x1p-64L;
// Up to this times Σ|a_k||z|^k, a correction that does not shrink is taken for noise.
constexpr long double kNearNoise = 512 * 0x1p-64L;
// Where the noise of a value could move its root by less than this (relative), well inside
// the error the answer aims at (1e-18), the plain value is kept.
constexpr long double kLastBits = 0x1p-61L;
// A Newton correction below this relative size changes at most the last bit.
constexpr long double kNegligible = 0x1p-66L;
// A correction below this relative size is the last one a root needs.
constexpr long double kLastCorrection = 0x1p-40L;

long double Size(Complex z) { return std::fabs(z.re) + std::fabs(z.im); }

bool IsFinite(Complex z) { return std::isfinite(z.re) && std::isfinite(z.im); }

struct Newton {
  Complex value;
  Complex derivative;
  long double scale;  // Σ|a_k||z|^k
};

Newton Evaluate(const Polynomial& P, Complex z) {
  if (z.im == 0) {
    const long double x = z.re;
    const long double ax = std::fabs(x);
    long double p = P.coef[P.degree];
    long double d = 0;
    long double s = std::fabs(p);
    for (int k = P.degree - 1; k >= 0; --k) {
      d = d * x + p;
      p = p * x + P.coef[k];
      s = s * ax + std::fabs(P.coef[k]);
    }
    return {{p, 0}, {d, 0}, s};
  }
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

// Where the noise of the plain value could move the root by more than its last bits, one
// Newton step on the compensated value takes it there; elsewhere z as it is.
Complex AccurateStep(const Polynomial& P, Complex z, const Newton& at) {
  const long double derivative = Size(at.derivative);
  const long double reach = kNoise * at.scale / derivative;
  if (!(reach > kLastBits * Size(z))) return z;
  const BoundedValue accurate = AccurateValue(P, z);
  if (!std::isfinite(accurate.error)) return z;
  const Complex step = accurate.value / at.derivative;
  if (!(Size(step) <= 4 * reach)) return z;
  Complex moved = z - step;
  if (z.im == 0) moved.im = 0;
  // Where the derivative is all noise, its reach can be infinite and the step with it.
  return IsFinite(moved) ? moved : z;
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
      if (at.derivative.re == 0 && at.derivative.im == 0) {
        settled[i] = true;
        continue;
      }
      if (!(residual > kNoise * at.scale)) {
        settled[i] = true;
        next[i] = AccurateStep(P, z[i], at);
        continue;
      }
      const Complex N = at.value / at.derivative;
      // A Newton correction below the last bits: so is Aberth's (at most twice it while
      // |N·S| <= 1/2), and the sum is spared.
      if (Size(N) <= kNegligible * Size(z[i])) {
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
      Complex delta = N / (Complex{1, 0} - N * S);
      if (z[i].im == 0) delta.im = 0;
      const long double size = Size(delta);
      const Complex corrected = z[i] - delta;
      if (coincides || !IsFinite(corrected) ||
          (size >= last[i] && residual <= kNearNoise * at.scale)) {
        settled[i] = true;
        continue;
      }
      last[i] = size;
      next[i] = corrected;
      if (size <= kLastCorrection * Size(z[i])) {
        settled[i] = true;
        // Its noise may still move it: then one more step, on the compensated value.
        if (kNoise * at.scale > kLastBits * Size(z[i]) * Size(at.derivative)) {
          next[i] = AccurateStep(P, next[i], Evaluate(P, next[i]));
        }
      } else {
        moved = true;
      }
    }
    for (int i = 0; i < count; ++i) z[i] = next[i];
    if (!moved) break;
  }
}

}  // namespace tornal
