// P and P' by Horner's rule at several points side by side, for the simultaneous iterations,
// which want them at every unsettled root of a sweep: independent chains the processor
// overlaps, two doubles to a vector register. Every lane takes the same operations in the same
// order as a point alone, so the values are bit for bit those of one point at a time.
#ifndef TORNAL_COMMON_HORNER_LANES_H_
#define TORNAL_COMMON_HORNER_LANES_H_

#include <algorithm>
#include <cmath>

namespace tornal {

template <typename T>
struct HornerValue {
  T pr, pi;  // P(x)
  T dr, di;  // P'(x)
  T scale;   // Σ|a_k||x|^k
};

// |x + iy| by the plain formula where no square overflows or underflows beyond what the sum
// keeps, within a rounding or so of hypot, which the bounds' factors cover; hypot elsewhere.
template <typename T>
T Modulus(T x, T y) {
  constexpr T kSmall = 0x1p-500;
  constexpr T kLarge = 0x1p500;
  const T m = std::max(std::fabs(x), std::fabs(y));
  if (m > kSmall && m < kLarge) return std::sqrt(x * x + y * y);
  return std::hypot(x, y);
}

// A pack holds one point's value per lane; kPacks of them are evaluated together, enough
// chains to hide the latency of each step. The x87 registers hold one chain only: a second
// one goes through memory, slower than the first alone.
template <typename T>
struct Lanes {
  using Pack = T;
  static constexpr int kWidth = 1;
  static constexpr int kPacks = 1;
};
template <>
struct Lanes<double> {
  typedef double Pack __attribute__((vector_size(16)));
  static constexpr int kWidth = 2;
  static constexpr int kPacks = 2;
};

template <typename T>
constexpr int kHornerLanes = Lanes<T>::kPacks* Lanes<T>::kWidth;

// Lane l of a pack, read and written by value: not every compiler binds a reference to a
// vector's element.
template <typename T>
T Lane(const typename Lanes<T>::Pack& p, [[maybe_unused]] int l) {
  if constexpr (Lanes<T>::kWidth == 1) {
    return p;
  } else {
    return p[l];
  }
}

template <typename T>
void SetLane(typename Lanes<T>::Pack& p, [[maybe_unused]] int l, T value) {
  if constexpr (Lanes<T>::kWidth == 1) {
    p = value;
  } else {
    p[l] = value;
  }
}

// out[l] for l < kPacks·width, as HornerLanes, for a caller that pads its points itself:
// re, im and abs hold kPacks·width of them.
template <int kPacks, typename T>
void HornerPacks(const T* coef, int n, const T* re, const T* im, const T* abs,
                 HornerValue<T>* out) {
  using Pack = typename Lanes<T>::Pack;
  constexpr int w = Lanes<T>::kWidth;
  Pack xr[kPacks], xi[kPacks], ax[kPacks];
  Pack pr[kPacks], pi[kPacks], dr[kPacks], di[kPacks], scale[kPacks];
  for (int g = 0; g < kPacks; ++g) {
    for (int l = 0; l < w; ++l) {
      SetLane<T>(xr[g], l, re[g * w + l]);
      SetLane<T>(xi[g], l, im[g * w + l]);
      SetLane<T>(ax[g], l, abs[g * w + l]);
    }
    pi[g] = dr[g] = di[g] = Pack{};
    pr[g] = Pack{} + coef[n];
    scale[g] = Pack{} + std::fabs(coef[n]);
  }
  for (int k = n - 1; k >= 0; --k) {
    const T a = coef[k];
    for (int g = 0; g < kPacks; ++g) {
      const Pack nextDr = dr[g] * xr[g] - di[g] * xi[g] + pr[g];
      di[g] = dr[g] * xi[g] + di[g] * xr[g] + pi[g];
      dr[g] = nextDr;
      const Pack nextPr = pr[g] * xr[g] - pi[g] * xi[g] + a;
      pi[g] = pr[g] * xi[g] + pi[g] * xr[g];
      pr[g] = nextPr;
    }
  }
  // A loop of its own: beside P and P' it would push the x87 stack into memory.
  for (int k = n - 1; k >= 0; --k) {
    const T absA = std::fabs(coef[k]);
    for (int g = 0; g < kPacks; ++g) scale[g] = scale[g] * ax[g] + absA;
  }
  for (int g = 0; g < kPacks; ++g) {
    for (int l = 0; l < w; ++l) {
      out[g * w + l] = {Lane<T>(pr[g], l), Lane<T>(pi[g], l), Lane<T>(dr[g], l), Lane<T>(di[g], l),
                        Lane<T>(scale[g], l)};
    }
  }
}

// out[l] = P, P' and Σ|a_k||x|^k at x = re[l] + i·im[l], |x| = abs[l], for l < count, coef
// lowest power first. One pack where it holds them all, the lanes past count padded with the
// last point. Requires: 1 <= count <= kHornerLanes<T>, n >= 0.
template <typename T>
void HornerLanes(const T* coef, int n, const T* re, const T* im, const T* abs, int count,
                 HornerValue<T>* out) {
  constexpr int lanes = kHornerLanes<T>;
  T padRe[lanes], padIm[lanes], padAbs[lanes];
  for (int l = 0; l < lanes; ++l) {
    const int from = std::min(l, count - 1);
    padRe[l] = re[from], padIm[l] = im[from], padAbs[l] = abs[from];
  }
  HornerValue<T> all[lanes];
  if (count <= Lanes<T>::kWidth) {
    HornerPacks<1>(coef, n, padRe, padIm, padAbs, all);
  } else {
    HornerPacks<Lanes<T>::kPacks>(coef, n, padRe, padIm, padAbs, all);
  }
  std::copy(all, all + count, out);
}

}  // namespace tornal

#endif  // TORNAL_COMMON_HORNER_LANES_H_
