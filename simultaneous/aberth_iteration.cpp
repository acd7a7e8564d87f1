// z_i −= N_i/(1 − N_i·Σ_{j≠i} 1/(z_i − z_j)), N_i = P(z_i)/P'(z_i), converging cubically at
// simple roots. The sum takes each 1/(z_i − z_j) as conj(d)/|d|²: one division per pair.
#include "simultaneous/aberth_iteration.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tornal {
namespace {

// |P(z)| at most this many roundings of Σ|a_k||z|^k: no correction is more than noise there.
constexpr int kNoiseRoundings = 8;
// A correction below this many roundings of |z| changes the last bits only.
constexpr int kLastBitsRoundings = 4;

template <typename T>
struct Evaluation {
  T pr, pi;  // P(z)
  T dr, di;  // P'(z)
  T scale;   // Σ|a_k||z|^k
};

// Roots evaluated side by side, independent Horner chains the processor overlaps: a pack holds
// one root's value per lane, two doubles to a vector register, and takes the same operations
// lane by lane as a root alone, so the results are bit for bit those of one at a time.
template <typename T>
struct Lanes {
  using Pack = T;
  static constexpr int kWidth = 1;
};
template <>
struct Lanes<double> {
  typedef double Pack __attribute__((vector_size(16)));
  static constexpr int kWidth = 2;
};
// Packs per evaluation: enough chains to hide the latency of each step.
constexpr int kPacks = 2;
template <typename T>
constexpr int kLanes = kPacks* Lanes<T>::kWidth;

// e[l] = P and P' at z_{which[l]}, l < kLanes<T>.
template <typename T>
void EvaluateLanes(const T* coef, int n, const Approximations<T>& z, const int* which,
                   Evaluation<T>* e) {
  using Pack = typename Lanes<T>::Pack;
  constexpr int w = Lanes<T>::kWidth;
  Pack zr[kPacks], zi[kPacks], az[kPacks];
  Pack pr[kPacks], pi[kPacks], dr[kPacks], di[kPacks], scale[kPacks];
  for (int g = 0; g < kPacks; ++g) {
    for (int l = 0; l < w; ++l) {
      const int i = which[g * w + l];
      Pack& r = zr[g];
      Pack& m = zi[g];
      Pack& a = az[g];
      if constexpr (w == 1) {
        r = z.re[i], m = z.im[i], a = std::hypot(r, m);
      } else {
        r[l] = z.re[i], m[l] = z.im[i], a[l] = std::hypot(r[l], m[l]);
      }
    }
    pi[g] = dr[g] = di[g] = Pack{};
    pr[g] = Pack{} + coef[n];
    scale[g] = Pack{} + std::fabs(coef[n]);
  }
  for (int k = n - 1; k >= 0; --k) {
    const T a = coef[k];
    const T absA = std::fabs(a);
    for (int g = 0; g < kPacks; ++g) {
      const Pack nextDr = dr[g] * zr[g] - di[g] * zi[g] + pr[g];
      di[g] = dr[g] * zi[g] + di[g] * zr[g] + pi[g];
      dr[g] = nextDr;
      const Pack nextPr = pr[g] * zr[g] - pi[g] * zi[g] + a;
      pi[g] = pr[g] * zi[g] + pi[g] * zr[g];
      pr[g] = nextPr;
      scale[g] = scale[g] * az[g] + absA;
    }
  }
  for (int g = 0; g < kPacks; ++g) {
    for (int l = 0; l < w; ++l) {
      if constexpr (w == 1) {
        e[g] = {pr[g], pi[g], dr[g], di[g], scale[g]};
      } else {
        e[g * w + l] = {pr[g][l], pi[g][l], dr[g][l], di[g][l], scale[g][l]};
      }
    }
  }
}

// e[i] for every i in which[0..count), the last lanes padded with the last index.
template <typename T>
void EvaluateAll(const T* coef, int n, const Approximations<T>& z, const int* which, int count,
                 Evaluation<T>* e) {
  for (int first = 0; first < count; first += kLanes<T>) {
    int lane[kLanes<T>];
    for (int l = 0; l < kLanes<T>; ++l) lane[l] = which[std::min(first + l, count - 1)];
    Evaluation<T> out[kLanes<T>];
    EvaluateLanes(coef, n, z, lane, out);
    for (int l = 0; l < kLanes<T> && first + l < count; ++l) e[lane[l]] = out[l];
  }
}

// Returns whether root i settled; false with z unchanged where a value is no longer finite.
template <typename T>
bool Correct(const Evaluation<T>& e, int n, Approximations<T>& z, int i, bool& finite) {
  constexpr T u = std::numeric_limits<T>::epsilon() / 2;
  const T residual = std::fabs(e.pr) + std::fabs(e.pi);
  finite = std::isfinite(residual) && std::isfinite(e.scale);
  if (!finite) return false;
  if (residual <= kNoiseRoundings * u * e.scale) return true;
  const T dd = e.dr * e.dr + e.di * e.di;
  if (!(dd > 0)) return false;
  const T nr = (e.pr * e.dr + e.pi * e.di) / dd;
  const T ni = (e.pi * e.dr - e.pr * e.di) / dd;
  T sr = 0, si = 0;
  for (int j = 0; j < n; ++j) {
    if (j == i) continue;
    const T xr = z.re[i] - z.re[j];
    const T xi = z.im[i] - z.im[j];
    const T s = xr * xr + xi * xi;
    if (!(s > 0)) continue;
    sr += xr / s;
    si -= xi / s;
  }
  // delta = N/(1 − N·S)
  const T qr = 1 - (nr * sr - ni * si);
  const T qi = -(nr * si + ni * sr);
  const T qq = qr * qr + qi * qi;
  const T deltaR = qq > 0 ? (nr * qr + ni * qi) / qq : nr;
  const T deltaI = qq > 0 ? (ni * qr - nr * qi) / qq : ni;
  const T re = z.re[i] - deltaR;
  const T im = z.im[i] - deltaI;
  finite = std::isfinite(re) && std::isfinite(im);
  if (!finite) return false;
  z.re[i] = re;
  z.im[i] = im;
  return std::fabs(deltaR) + std::fabs(deltaI) <=
         kLastBitsRoundings * u * (std::fabs(re) + std::fabs(im));
}

}  // namespace

template <typename T>
bool AberthIteration(const T* coef, int degree, int maxSweeps, Approximations<T>& z) {
  constexpr T u = std::numeric_limits<T>::epsilon() / 2;
  bool settled[kMaxDegree] = {};
  int left = degree;
  int which[kMaxDegree] = {};
  Evaluation<T> e[kMaxDegree];
  for (int sweep = 0; sweep < maxSweeps && left > 0; ++sweep) {
    // A sweep moves z_i only at its own correction, so every P(z_i) can be had at its start.
    int count = 0;
    for (int i = 0; i < degree; ++i) {
      if (!settled[i]) which[count++] = i;
    }
    EvaluateAll(coef, degree, z, which, count, e);
    for (int w = 0; w < count; ++w) {
      const int i = which[w];
      bool finite = true;
      settled[i] = Correct(e[i], degree, z, i, finite);
      if (!finite) return false;
      if (settled[i]) --left;
    }
  }
  if (left > 0) return false;
  for (int i = 0; i < degree; ++i) which[i] = i;
  EvaluateAll(coef, degree, z, which, degree, e);
  for (int i = 0; i < degree; ++i) {
    const T residual = std::hypot(e[i].pr, e[i].pi) + kNoiseRoundings * u * e[i].scale;
    z.reach[i] = degree * residual / std::hypot(e[i].dr, e[i].di);
  }
  return true;
}

template bool AberthIteration<double>(const double*, int, int, Approximations<double>&);
template bool AberthIteration<long double>(const long double*, int, int,
                                           Approximations<long double>&);

}  // namespace tornal
