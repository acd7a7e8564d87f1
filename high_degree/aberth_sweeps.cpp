// Called by AnswerHighDegree: in double precision where the coefficients allow, in long double
// otherwise, then the polish of the upper half in long double.
#include "high_degree/aberth_sweeps.h"

#include <cmath>
#include <limits>

namespace tornal {
namespace {

// |P(z)| at most this many roundings of Σ|a_k||z|^k: no correction is more than noise there.
constexpr int kNoiseRoundings = 8;
// A correction below this many roundings of |z| changes the last bits only.
constexpr int kLastBitsRoundings = 4;

template <typename T>
struct NewtonStep {
  Point<T> step;   // P(z)/P'(z)
  T noise;         // the part of |step| that the rounding of P(z) could make
  bool atNoise;    // |P(z)| is at the level of its own rounding
  bool finite;
};

// Horner's rule for P and P' in z, or for R and R' in 1/z, whichever keeps |z| <= 1.
template <typename T>
NewtonStep<T> Newton(const std::vector<T>& c, Point<T> z) {
  constexpr T u = std::numeric_limits<T>::epsilon() / 2;
  const int n = static_cast<int>(c.size()) - 1;
  const T az = Abs(z);
  const bool inside = az <= 1;
  const Point<T> x = inside ? z : Point<T>{1, 0} / z;
  const T ax = inside ? az : 1 / az;
  Point<T> p{inside ? c[n] : c[0], 0};
  Point<T> d{0, 0};
  T scale = std::fabs(p.re);
  for (int i = 1; i <= n; ++i) {
    const T a = inside ? c[n - i] : c[i];
    d = d * x;
    d.re += p.re;
    d.im += p.im;
    p = p * x;
    p.re += a;
    scale = scale * ax + std::fabs(a);
  }
  const T noise = kNoiseRoundings * u * scale;
  NewtonStep<T> s{};
  s.atNoise = std::fabs(p.re) + std::fabs(p.im) <= noise;
  if (inside) {
    s.step = p / d;
    s.noise = noise / Abs(d);
  } else {
    // P/P' = z·R/(n·R − w·R').
    const Point<T> wd = x * d;
    const Point<T> q{n * p.re - wd.re, n * p.im - wd.im};
    s.step = (z * p) / q;
    s.noise = az * noise / Abs(q);
  }
  s.finite = std::isfinite(s.step.re) && std::isfinite(s.step.im) && std::isfinite(s.noise);
  return s;
}

// The Aberth step from the Newton step and the sum S of 1/(z_i − z_j); whether it is in the
// last bits of the new value.
template <typename T>
bool Apply(const NewtonStep<T>& s, Point<T> sum, Point<T>& z) {
  constexpr T u = std::numeric_limits<T>::epsilon() / 2;
  const Point<T> ns = s.step * sum;
  const Point<T> q{1 - ns.re, -ns.im};
  const Point<T> delta = q.re == 0 && q.im == 0 ? s.step : s.step / q;
  const Point<T> next = z - delta;
  if (!std::isfinite(next.re) || !std::isfinite(next.im)) return false;
  z = next;
  return std::fabs(delta.re) + std::fabs(delta.im) <=
         kLastBitsRoundings * u * (std::fabs(next.re) + std::fabs(next.im));
}

// Adds 1/(a − b) = conj(d)/|d|² to sum, leaving out coinciding points.
template <typename T>
void AddReciprocal(Point<T> a, Point<T> b, Point<T>& sum) {
  const T xr = a.re - b.re;
  const T xi = a.im - b.im;
  const T s = xr * xr + xi * xi;
  if (!(s > 0)) return;
  sum.re += xr / s;
  sum.im -= xi / s;
}

}  // namespace

template <typename T>
bool AberthSweeps(const std::vector<T>& c, std::vector<Point<T>>& z, int maxSweeps) {
  const std::size_t n = z.size();
  std::vector<char> settled(n, 0);
  std::size_t left = n;
  for (int sweep = 0; sweep < maxSweeps && left > 0; ++sweep) {
    for (std::size_t i = 0; i < n; ++i) {
      if (settled[i]) continue;
      const NewtonStep<T> s = Newton(c, z[i]);
      if (!s.finite) continue;
      bool done = s.atNoise;
      if (!done) {
        Point<T> sum{0, 0};
        for (std::size_t j = 0; j < n; ++j) {
          if (j != i) AddReciprocal(z[i], z[j], sum);
        }
        done = Apply(s, sum, z[i]);
      }
      if (done) {
        settled[i] = 1;
        --left;
      }
    }
  }
  return left == 0;
}

template bool AberthSweeps<double>(const std::vector<double>&, std::vector<Point<double>>&, int);
template bool AberthSweeps<long double>(const std::vector<long double>&,
                                        std::vector<Point<long double>>&, int);

long double NewtonReach(const std::vector<long double>& c, Value z) {
  const NewtonStep<long double> s = Newton(c, z);
  if (!s.finite) return std::numeric_limits<long double>::infinity();
  return static_cast<long double>(c.size() - 1) * (Abs(s.step) + s.noise);
}

bool PolishHalves(const std::vector<long double>& c, std::vector<Value>& halves, int maxSweeps) {
  const std::size_t n = halves.size();
  std::vector<char> settled(n, 0);
  std::size_t left = n;
  for (int sweep = 0; sweep < maxSweeps && left > 0; ++sweep) {
    for (std::size_t i = 0; i < n; ++i) {
      if (settled[i]) continue;
      Value& z = halves[i];
      const bool real = z.im == 0;
      const NewtonStep<long double> s = Newton(c, z);
      if (!s.finite) continue;
      bool done = s.atNoise;
      if (!done) {
        Value sum{0, 0};
        if (!real) AddReciprocal(z, Conjugate(z), sum);
        for (std::size_t j = 0; j < n; ++j) {
          if (j != i) AddReciprocal(z, halves[j], sum);
          if (halves[j].im != 0) AddReciprocal(z, Conjugate(halves[j]), sum);
        }
        done = Apply(s, sum, z);
        // The sum and the step of a real value are real but for rounding.
        if (real) z.im = 0;
        // A value that crossed the axis stands for the same pair from its other side.
        if (z.im < 0) z.im = -z.im;
      }
      if (done) {
        settled[i] = 1;
        --left;
      }
    }
  }
  return left == 0;
}

}  // namespace tornal
