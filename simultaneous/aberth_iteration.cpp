// z_i −= N_i/(1 − N_i·Σ_{j≠i} 1/(z_i − z_j)), N_i = P(z_i)/P'(z_i), converging cubically at
// simple roots. The sum takes each 1/(z_i − z_j) as conj(d)/|d|²: one division per pair.
#include "simultaneous/aberth_iteration.h"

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

template <typename T>
Evaluation<T> Evaluate(const T* coef, int n, T zr, T zi) {
  const T az = std::hypot(zr, zi);
  Evaluation<T> e{coef[n], 0, 0, 0, std::fabs(coef[n])};
  for (int k = n - 1; k >= 0; --k) {
    const T dr = e.dr * zr - e.di * zi + e.pr;
    e.di = e.dr * zi + e.di * zr + e.pi;
    e.dr = dr;
    const T pr = e.pr * zr - e.pi * zi + coef[k];
    e.pi = e.pr * zi + e.pi * zr;
    e.pr = pr;
    e.scale = e.scale * az + std::fabs(coef[k]);
  }
  return e;
}

// Returns whether root i settled; false with z unchanged where a value is no longer finite.
template <typename T>
bool Correct(const T* coef, int n, Approximations<T>& z, int i, bool& finite) {
  constexpr T u = std::numeric_limits<T>::epsilon() / 2;
  const Evaluation<T> e = Evaluate(coef, n, z.re[i], z.im[i]);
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
  for (int sweep = 0; sweep < maxSweeps && left > 0; ++sweep) {
    for (int i = 0; i < degree; ++i) {
      if (settled[i]) continue;
      bool finite = true;
      settled[i] = Correct(coef, degree, z, i, finite);
      if (!finite) return false;
      if (settled[i]) --left;
    }
  }
  if (left > 0) return false;
  for (int i = 0; i < degree; ++i) {
    const Evaluation<T> e = Evaluate(coef, degree, z.re[i], z.im[i]);
    const T residual = std::hypot(e.pr, e.pi) + kNoiseRoundings * u * e.scale;
    z.reach[i] = degree * residual / std::hypot(e.dr, e.di);
  }
  return true;
}

template bool AberthIteration<double>(const double*, int, int, Approximations<double>&);
template bool AberthIteration<long double>(const long double*, int, int,
                                           Approximations<long double>&);

}  // namespace tornal
