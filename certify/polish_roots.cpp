// The Aberth–Ehrlich iteration: z_i −= N_i/(1 − N_i·Σ_{j≠i} 1/(z_i − z_j)), N_i = P(z_i)/P'(z_i),
// all corrections from the same values (Jacobi); of a conjugate pair only the upper value is
// corrected and the lower one mirrors it, so the pair stays exact conjugates.
// A root stops where |P(z)| is within the rounding of its evaluation (no correction can be
// more than noise there), where a correction no longer shrinks near that level, or after a
// correction below 2^-40 of the value: the iteration converges cubically at a simple root,
// so the next one would be below the last bit.
#include "certify/polish_roots.h"

#include <cmath>
#include <limits>

#include "certify/accurate_value.h"
#include "certify/conjugate_pairs.h"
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
// Where |N|²·Σ_j 1/|z − z_j| is below this times |z|, Aberth's correction N/(1 − N·S) rounds
// to Newton's N but for a shift far below the last bit of z, and the sums are spared.
constexpr long double kSpared = 0x1p-80L;
// What a correction is measured against before the first: no size but +inf reaches it.
constexpr long double kNoCorrectionYet = std::numeric_limits<long double>::infinity();
// 1/|d|² below this is finite, with room for the product by a part of d.
constexpr long double kHugeReciprocal = 0x1p16000L;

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

// nearest[h] = the least |z_h − z_k| over every other value k, for every value h that is no
// mirror (0 where one coincides), from the squares of the differences that AberthSums takes.
void NearestDistances(const Complex* z, const bool* mirror, int count, long double* nearest) {
  long double least[kMaxDegree];
  for (int h = 0; h < count; ++h) {
    least[h] = std::numeric_limits<long double>::infinity();
    if (HasMirror(mirror, count, h)) least[h] = 4 * z[h].im * z[h].im;
  }
  for (int h = 0; h < count; ++h) {
    if (mirror[h]) continue;
    const bool hUpper = HasMirror(mirror, count, h);
    long double row = least[h];
    for (int g = h + 1; g < count; ++g) {
      if (mirror[g]) continue;
      const Complex d = z[h] - z[g];
      long double s = d.re * d.re + d.im * d.im;
      if (hUpper && HasMirror(mirror, count, g)) {
        const long double across = d.re * d.re + (z[h].im + z[g].im) * (z[h].im + z[g].im);
        if (across < s) s = across;
      }
      if (s < row) row = s;
      if (s < least[g]) least[g] = s;
    }
    nearest[h] = std::sqrt(row);
  }
}

// The least of every square NearestDistances takes, over the whole set: its root is at most
// every nearest distance, formed as they are.
long double LeastSquare(const Complex* z, const bool* mirror, int count) {
  long double least = std::numeric_limits<long double>::infinity();
  for (int h = 0; h < count; ++h) {
    if (mirror[h]) continue;
    const bool hUpper = HasMirror(mirror, count, h);
    if (hUpper && 4 * z[h].im * z[h].im < least) least = 4 * z[h].im * z[h].im;
    for (int g = h + 1; g < count; ++g) {
      if (mirror[g]) continue;
      const Complex d = z[h] - z[g];
      const long double s = d.re * d.re + d.im * d.im;
      if (s < least) least = s;
      if (hUpper && HasMirror(mirror, count, g)) {
        const long double across = d.re * d.re + (z[h].im + z[g].im) * (z[h].im + z[g].im);
        if (across < least) least = across;
      }
    }
  }
  return least;
}

// Whether Aberth's sum may be spared for the correction N of z, distance away from the nearest
// other value: the shift |N|²·(count − 1)/distance against kSpared·|z|, without a division.
// The bound only grows with the distance, each rounding included.
bool Spared(Complex N, Complex z, long double distance, int count) {
  const long double size = Size(N);
  return distance > 0 && size * size * (count - 1) <= kSpared * Size(z) * distance;
}

// S[h] = Σ_{k≠h} 1/(z_h − z_k) for every value h that is no mirror, each quotient conj(d)/|d|²
// formed once for a pair and used by both: with the mirrors, 1/(z_g − z̄_h) = −conj(1/(z_h − z̄_g))
// and, for a real z_h, 1/(z_h − z̄_g) = conj(1/(z_h − z_g)). coincides[h]: another value is z_h.
void AberthSums(const Complex* z, const bool* mirror, int count, Complex* S, bool* coincides) {
  for (int h = 0; h < count; ++h) {
    S[h] = {0, 0};
    coincides[h] = false;
    // The own mirror: 1/(z − z̄) = −i/(2·Im z).
    if (HasMirror(mirror, count, h)) {
      coincides[h] = z[h].im == 0;
      if (!coincides[h]) S[h].im = -1 / (2 * z[h].im);
    }
  }
  for (int h = 0; h < count; ++h) {
    if (mirror[h]) continue;
    const bool hUpper = HasMirror(mirror, count, h);
    // Row h's sum kept apart from the array the others' go to, in the same order.
    Complex sum = S[h];
    for (int g = h + 1; g < count; ++g) {
      if (mirror[g]) continue;
      const bool gUpper = HasMirror(mirror, count, g);
      const Complex d = z[h] - z[g];
      const long double s = d.re * d.re + d.im * d.im;
      if (s == 0) {
        coincides[h] = coincides[g] = true;
        continue;
      }
      // One reciprocal for both parts while it is finite.
      const long double r = 1 / s;
      const Complex q =
          r < kHugeReciprocal ? Complex{d.re * r, -d.im * r} : Complex{d.re / s, -d.im / s};
      sum = sum + q;
      S[g] = S[g] - q;
      if (gUpper) {
        const Complex q2 = hUpper ? Complex{1, 0} / (z[h] - Conjugate(z[g])) : Conjugate(q);
        sum = sum + q2;
        if (hUpper) S[g] = S[g] - Conjugate(q2);
      } else if (hUpper) {
        S[g] = S[g] - Conjugate(q);
      }
    }
    S[h] = sum;
  }
}

}  // namespace

void PolishRoots(const Polynomial& P, Complex* z, const bool* fixed, int count, int maxSweeps) {
  bool settled[kMaxDegree];
  bool mirror[kMaxDegree];
  // The last correction's size, set at every root's first correction: a root that reaches a
  // later sweep has made one (every other way out of a sweep settles it).
  long double last[kMaxDegree];
  Complex next[kMaxDegree];
  Complex S[kMaxDegree];
  bool coincides[kMaxDegree] = {};
  long double nearest[kMaxDegree];
  MirrorFlags(z, count, mirror);
  for (int i = 0; i < count; ++i) {
    settled[i] = fixed[i] || mirror[i];
  }
  for (int sweep = 0; sweep < maxSweeps; ++sweep) {
    bool moved = false;
    bool summed = false;
    bool ranged = false;
    bool rangedEach = false;
    long double least = 0;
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
      // Spared at the least distance of the set, it is spared at its own nearest distance,
      // which is no less; only where not are the nearest distances formed.
      if (!ranged) least = std::sqrt(LeastSquare(z, mirror, count));
      ranged = true;
      bool spared = Spared(N, z[i], least, count);
      if (!spared) {
        if (!rangedEach) NearestDistances(z, mirror, count, nearest);
        rangedEach = true;
        spared = Spared(N, z[i], nearest[i], count);
      }
      // All sums from the values the sweep started with (Jacobi), formed once a sweep.
      if (!spared && !summed) AberthSums(z, mirror, count, S, coincides);
      summed = summed || !spared;
      Complex delta = spared ? N : N / (Complex{1, 0} - N * S[i]);
      if (z[i].im == 0) delta.im = 0;
      const long double size = Size(delta);
      const Complex corrected = z[i] - delta;
      if ((!spared && coincides[i]) || !IsFinite(corrected) ||
          ((sweep == 0 ? size == kNoCorrectionYet : size >= last[i]) &&
           residual <= kNearNoise * at.scale)) {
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
    for (int i = 0; i < count; ++i) {
      // An upper value that crossed the axis gives the pair the same two values.
      if (HasMirror(mirror, count, i)) next[i].im = std::fabs(next[i].im);
      z[i] = mirror[i] ? Conjugate(next[i - 1]) : next[i];
    }
    if (!moved) break;
  }
}

}  // namespace tornal
