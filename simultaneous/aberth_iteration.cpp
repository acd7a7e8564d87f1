// z_i −= N_i/(1 − N_i·Σ_{j≠i} 1/(z_i − z_j)), N_i = P(z_i)/P'(z_i), converging cubically at
// simple roots. The sum takes each 1/(z_i − z_j) as conj(d)/|d|²: one division per pair.
#include "simultaneous/aberth_iteration.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/horner_lanes.h"

namespace tornal {
namespace {

// |P(z)| at most this many roundings of Σ|a_k||z|^k: no correction is more than noise there.
constexpr int kNoiseRoundings = 8;
// A correction below this many roundings of |z| changes the last bits only.
constexpr int kLastBitsRoundings = 4;
// After a correction below this share of |z| the error left is about its cube, far below
// double's last bit: in the mirrored iteration the root settles without the sweep that would
// confirm it. The whole set keeps that sweep, its reach telling real roots from pairs.
constexpr double kConvergedShare = 0x1p-26;

// Packs of points evaluated together: three where a pack holds two doubles, which keep the
// pipes busy at low degree (the five roots of a quintic in one pass), one where the x87 holds
// one chain.
template <typename T>
constexpr int kGroupPacks = Lanes<T>::kPacks > 1 ? 3 : 1;

// Evaluations of a sweep: of root which[l] at l, with room for the padding of the packs.
template <typename T>
using Evaluations = HornerValue<T>[kMaxDegree + kGroupPacks<T> * Lanes<T>::kWidth];

// e[l] for root which[l], every l < count, the lanes past count padded with the last point.
template <typename T>
void EvaluateAll(const T* coef, int n, const Approximations<T>& z, const int* which, int count,
                 Evaluations<T>& e) {
  constexpr int w = Lanes<T>::kWidth;
  constexpr int kPad = kGroupPacks<T> * w;
  T re[kMaxDegree + kPad], im[kMaxDegree + kPad], abs[kMaxDegree + kPad];
  for (int l = 0; l < count; ++l) {
    const int i = which[l];
    re[l] = z.re[i], im[l] = z.im[i], abs[l] = Modulus(re[l], im[l]);
  }
  for (int l = count; l < count + kPad; ++l) {
    re[l] = re[count - 1], im[l] = im[count - 1], abs[l] = abs[count - 1];
  }
  for (int first = 0; first < count;) {
    const int packs = std::min((count - first + w - 1) / w, kGroupPacks<T>);
    const T* x = re + first;
    const T* y = im + first;
    const T* a = abs + first;
    if (packs == 3) {
      HornerPacks<kGroupPacks<T>>(coef, n, x, y, a, e + first);
    } else if (packs == 2) {
      HornerPacks<2>(coef, n, x, y, a, e + first);
    } else {
      HornerPacks<1>(coef, n, x, y, a, e + first);
    }
    first += packs * w;
  }
}

// The root corrected last, its value (and its conjugate's, where the values are mirrored) not
// yet stored: the next root's sum reads the others from memory while that value is still
// being formed, and takes it last.
template <typename T>
struct Latest {
  int root;    // -1 for none
  int mirror;  // -1 for none
  T re, im;
};

// The slot of value i's conjugate, -1 where it has none.
int MirrorSlot(const Mirrors* mirrors, int i) { return mirrors ? mirrors->slot[i] : -1; }

// Whether value i is one the mirrored iteration keeps on the real axis.
bool KeptReal(const Mirrors* mirrors, int i) { return mirrors && mirrors->slot[i] < 0; }

template <typename T>
void AddQuotient(T xr, T xi, T& sr, T& si) {
  const T s = xr * xr + xi * xi;
  if (s > 0) {
    const T r = 1 / s;
    sr += xr * r, si -= xi * r;
  }
}

// S = Σ_{j≠i} 1/(z_i − z_j) into sr, si: the quotients and their sums a pack at a time, the
// odd one past the packs alone. z_j = z_i (j = i among them) has s = 0 and is left out; adding
// a +0 for it instead is exact, the sums never being −0. The latest value and its conjugate
// come last.
template <typename T>
void PairSum(const Approximations<T>& z, int n, int i, const Latest<T>& latest, T& sr, T& si) {
  using Pack = typename Lanes<T>::Pack;
  constexpr int w = Lanes<T>::kWidth;
  const T zr = z.re[i];
  const T zi = z.im[i];
  Pack lane{};
  for (int l = 0; l < w; ++l) SetLane<T>(lane, l, static_cast<T>(l));
  const T skip = static_cast<T>(latest.root);
  const T skipMirror = static_cast<T>(latest.mirror);
  int j = 0;
  Pack accR{}, accI{};
  for (; j + w <= n; j += w) {
    Pack re, im;
    std::memcpy(&re, z.re + j, sizeof re);
    std::memcpy(&im, z.im + j, sizeof im);
    // The latest root's lanes take z_i, which adds nothing.
    const Pack at = lane + static_cast<T>(j);
    const auto stale = (at == skip) | (at == skipMirror);
    const Pack xr = stale ? Pack{} : zr - re;
    const Pack xi = stale ? Pack{} : zi - im;
    const Pack s = xr * xr + xi * xi;
    const Pack r = s > 0 ? 1 / s : Pack{};
    accR += xr * r;
    accI += xi * r;
  }
  for (; j < n; ++j) {
    if (j != latest.root && j != latest.mirror) AddQuotient(zr - z.re[j], zi - z.im[j], sr, si);
  }
  for (int l = 0; l < w; ++l) sr += Lane<T>(accR, l), si -= Lane<T>(accI, l);
  if (latest.root < 0) return;
  AddQuotient(zr - latest.re, zi - latest.im, sr, si);
  if (latest.mirror >= 0) AddQuotient(zr - latest.re, zi + latest.im, sr, si);
}

// The latest value, and its conjugate, into z.
template <typename T>
void Store(const Latest<T>& latest, Approximations<T>& z) {
  if (latest.root < 0) return;
  z.re[latest.root] = latest.re, z.im[latest.root] = latest.im;
  if (latest.mirror >= 0) z.re[latest.mirror] = latest.re, z.im[latest.mirror] = -latest.im;
}

// What a correction did to root i.
enum class Step : unsigned char {
  kMoved,      // not settled
  kSettled,    // by a correction below the last bits
  kInPlace,    // settled where e was taken, unmoved
  kConverged,  // by a correction below kConvergedShare, in the mirrored iteration
  kNotFinite,  // z unchanged: a value is no longer finite
};

// One correction of root i. A real value's sum and correction are real: the imaginary parts
// of its sum cancel but for their rounding.
template <typename T>
Step Correct(const HornerValue<T>& e, int n, const Mirrors* mirrors, Approximations<T>& z, int i,
             Latest<T>& latest) {
  constexpr T u = std::numeric_limits<T>::epsilon() / 2;
  const T residual = std::fabs(e.pr) + std::fabs(e.pi);
  if (!std::isfinite(residual) || !std::isfinite(e.scale)) return Step::kNotFinite;
  if (residual <= kNoiseRoundings * u * e.scale) return Step::kInPlace;
  const T dd = e.dr * e.dr + e.di * e.di;
  if (!(dd > 0)) return Step::kMoved;
  // delta = N/(1 − N·S) = 1/(G − S), G = 1/N = P'/P, had before S: the sum's wait is then
  // one reciprocal only.
  const T pp = e.pr * e.pr + e.pi * e.pi;
  const T rp = 1 / pp;
  const T gr = (e.dr * e.pr + e.di * e.pi) * rp;
  const T gi = (e.di * e.pr - e.dr * e.pi) * rp;
  T sr = 0, si = 0;
  PairSum(z, n, i, latest, sr, si);
  const bool real = KeptReal(mirrors, i);
  if (real) si = 0;
  // Stored once the sum has read memory: the next root's sum finds it there.
  Store(latest, z);
  latest.root = -1;
  const T qr = gr - sr;
  const T qi = gi - si;
  const T qq = qr * qr + qi * qi;
  T deltaR, deltaI;
  if (qq > 0 && std::isfinite(qq)) {
    const T rq = 1 / qq;
    deltaR = qr * rq, deltaI = -qi * rq;
  } else {
    // G out of range, or S = G: N/(1 − N·S) as it stands, N where that has no quotient.
    const T rd = 1 / dd;
    const T nr = (e.pr * e.dr + e.pi * e.di) * rd;
    const T ni = (e.pi * e.dr - e.pr * e.di) * rd;
    const T mr = 1 - (nr * sr - ni * si);
    const T mi = -(nr * si + ni * sr);
    const T mm = mr * mr + mi * mi;
    const T rm = 1 / mm;
    deltaR = mm > 0 ? (nr * mr + ni * mi) * rm : nr;
    deltaI = mm > 0 ? (ni * mr - nr * mi) * rm : ni;
  }
  if (real) deltaI = 0;
  const T re = z.re[i] - deltaR;
  const T im = z.im[i] - deltaI;
  if (!std::isfinite(re) || !std::isfinite(im)) return Step::kNotFinite;
  latest = {i, MirrorSlot(mirrors, i), re, im};
  const T size = std::fabs(deltaR) + std::fabs(deltaI);
  const T of = std::fabs(re) + std::fabs(im);
  if (size <= kLastBitsRoundings * u * of) return Step::kSettled;
  return mirrors && size <= kConvergedShare * of ? Step::kConverged : Step::kMoved;
}

// n·(|P(z)| + its rounding)/|P'(z)| from e, the residual left out where a last correction
// took it below the rounding.
template <typename T>
T ReachOf(const HornerValue<T>& e, int n, bool withResidual) {
  constexpr T u = std::numeric_limits<T>::epsilon() / 2;
  const T residual = (withResidual ? Modulus(e.pr, e.pi) : T(0)) + kNoiseRoundings * u * e.scale;
  return n * residual / Modulus(e.dr, e.di);
}

// The iteration on values [0, live) of z, the others their mirrors where mirrors is given.
template <typename T>
bool Iterate(const T* coef, int degree, const Mirrors* mirrors, int maxSweeps,
             Approximations<T>& z) {
  const int live = mirrors ? mirrors->live : degree;
  bool settled[kMaxDegree] = {};
  // Whether the reach was had from the evaluation that settled the root.
  bool reached[kMaxDegree] = {};
  int left = live;
  int which[kMaxDegree] = {};
  Evaluations<T> e;
  for (int sweep = 0; sweep < maxSweeps && left > 0; ++sweep) {
    // A sweep moves z_i only at its own correction, so every P(z_i) can be had at its start.
    int count = 0;
    for (int i = 0; i < live; ++i) {
      if (!settled[i]) which[count++] = i;
    }
    EvaluateAll(coef, degree, z, which, count, e);
    Latest<T> latest{-1, -1, 0, 0};
    for (int w = 0; w < count; ++w) {
      const int i = which[w];
      const Step step = Correct(e[w], degree, mirrors, z, i, latest);
      if (step == Step::kNotFinite) return false;
      if (step == Step::kMoved) continue;
      settled[i] = true;
      --left;
      if (step == Step::kSettled) continue;
      reached[i] = true;
      z.reach[i] = ReachOf(e[w], degree, step == Step::kInPlace);
    }
    Store(latest, z);
  }
  if (left > 0) return false;
  int count = 0;
  for (int i = 0; i < live; ++i) {
    if (!reached[i]) which[count++] = i;
  }
  if (count > 0) EvaluateAll(coef, degree, z, which, count, e);
  for (int w = 0; w < count; ++w) z.reach[which[w]] = ReachOf(e[w], degree, true);
  return true;
}

}  // namespace

template <typename T>
bool AberthIteration(const T* coef, int degree, int maxSweeps, Approximations<T>& z) {
  return Iterate(coef, degree, static_cast<const Mirrors*>(nullptr), maxSweeps, z);
}

bool MirroredAberthIteration(const double* coef, int degree, const Mirrors& mirrors, int maxSweeps,
                             Approximations<double>& z) {
  return Iterate(coef, degree, &mirrors, maxSweeps, z);
}

template bool AberthIteration<double>(const double*, int, int, Approximations<double>&);
template bool AberthIteration<long double>(const long double*, int, int,
                                           Approximations<long double>&);

}  // namespace tornal
