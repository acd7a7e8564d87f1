// Called by AnswerHighDegree: in double precision where the coefficients allow, in long double
// otherwise, then the polish of the upper half in long double.
#include "high_degree/aberth_sweeps.h"

#include <cmath>
#include <limits>

#include "common/horner_lanes.h"

namespace tornal {
namespace {

// |P(z)| at most this many roundings of Σ|a_k||z|^k: no correction is more than noise there.
constexpr int kNoiseRoundings = 8;
// A correction below this many roundings of |z| changes the last bits only.
constexpr int kLastBitsRoundings = 4;

template <typename T>
struct NewtonStep {
  Point<T> step;  // P(z)/P'(z)
  T noise;        // the part of |step| that the rounding of P(z) could make
  bool atNoise;   // |P(z)| is at the level of its own rounding
  bool finite;
};

// The equation with its coefficients in both orders: P's for points inside the unit circle,
// R's (P's reversed) for the reciprocals of those outside it.
template <typename T>
struct BothWays {
  explicit BothWays(const std::vector<T>& c) : forward(c), reversed(c.rbegin(), c.rend()) {}
  const std::vector<T>& forward;
  std::vector<T> reversed;
};

// Where z is evaluated: z itself inside the unit circle, 1/z outside it.
template <typename T>
struct EvaluationPoint {
  bool inside;
  T az;        // |z|
  Point<T> x;  // z or 1/z
  T ax;        // |x|
};

template <typename T>
EvaluationPoint<T> PointFor(Point<T> z) {
  const T az = Abs(z);
  const bool inside = az <= 1;
  return {inside, az, inside ? z : Point<T>{1, 0} / z, inside ? az : 1 / az};
}

// The Newton step from P and P' at z, or from R and R' at 1/z.
template <typename T>
NewtonStep<T> StepFrom(const HornerValue<T>& h, const EvaluationPoint<T>& e, Point<T> z, int n) {
  constexpr T u = std::numeric_limits<T>::epsilon() / 2;
  const Point<T> p{h.pr, h.pi};
  const Point<T> d{h.dr, h.di};
  const T noise = kNoiseRoundings * u * h.scale;
  NewtonStep<T> s{};
  s.atNoise = std::fabs(p.re) + std::fabs(p.im) <= noise;
  if (e.inside) {
    s.step = p / d;
    s.noise = noise / Abs(d);
  } else {
    // P/P' = z·R/(n·R − w·R').
    const Point<T> wd = e.x * d;
    const Point<T> q{n * p.re - wd.re, n * p.im - wd.im};
    s.step = (z * p) / q;
    s.noise = e.az * noise / Abs(q);
  }
  s.finite = std::isfinite(s.step.re) && std::isfinite(s.step.im) && std::isfinite(s.noise);
  return s;
}

// steps[which[k]] for every k whose point lies on the given side of the unit circle, a few
// Horner chains at a time.
template <typename T>
void StepsOnSide(const BothWays<T>& c, const std::vector<Point<T>>& z,
                 const std::vector<std::size_t>& which,
                 const std::vector<EvaluationPoint<T>>& points, bool inside,
                 std::vector<NewtonStep<T>>& steps) {
  constexpr int lanes = kHornerLanes<T>;
  const int n = static_cast<int>(c.forward.size()) - 1;
  const T* coef = inside ? c.forward.data() : c.reversed.data();
  std::size_t k = 0;
  while (k < which.size()) {
    std::size_t at[lanes];
    T re[lanes], im[lanes], abs[lanes];
    int size = 0;
    for (; size < lanes && k < which.size(); ++k) {
      const EvaluationPoint<T>& e = points[k];
      if (e.inside != inside) continue;
      at[size] = k;
      re[size] = e.x.re, im[size] = e.x.im, abs[size] = e.ax;
      ++size;
    }
    if (size == 0) break;
    HornerValue<T> out[lanes];
    HornerLanes(coef, n, re, im, abs, size, out);
    for (int l = 0; l < size; ++l) {
      const std::size_t i = which[at[l]];
      steps[i] = StepFrom(out[l], points[at[l]], z[i], n);
    }
  }
}

// steps[i] = the Newton step at z[i] for every i in which: a sweep moves z_i only at its own
// correction, so all of them can be had at its start.
template <typename T>
void NewtonSteps(const BothWays<T>& c, const std::vector<Point<T>>& z,
                 const std::vector<std::size_t>& which, std::vector<NewtonStep<T>>& steps) {
  std::vector<EvaluationPoint<T>> points(which.size());
  for (std::size_t k = 0; k < which.size(); ++k) points[k] = PointFor(z[which[k]]);
  StepsOnSide(c, z, which, points, true, steps);
  StepsOnSide(c, z, which, points, false, steps);
}

// The indices of the values not settled yet.
std::vector<std::size_t> Unsettled(const std::vector<char>& settled) {
  std::vector<std::size_t> which;
  for (std::size_t i = 0; i < settled.size(); ++i) {
    if (!settled[i]) which.push_back(i);
  }
  return which;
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

// Adds 1/(a − b) for every b of z in order, leaving out those at a; in double both quotients
// by one packed division.
template <typename T>
void AddReciprocals(Point<T> a, const std::vector<Point<T>>& z, Point<T>& sum) {
  using Pack = typename Lanes<T>::Pack;
  for (const Point<T>& b : z) {
    if constexpr (Lanes<T>::kWidth == 2) {
      const T xr = a.re - b.re;
      const T xi = a.im - b.im;
      const T s = xr * xr + xi * xi;
      if (!(s > 0)) continue;
      const Pack q = Pack{xr, xi} / s;
      sum.re += q[0];
      sum.im -= q[1];
    } else {
      AddReciprocal(a, b, sum);
    }
  }
}

}  // namespace

template <typename T>
bool AberthSweeps(const std::vector<T>& c, std::vector<Point<T>>& z, int maxSweeps) {
  const std::size_t n = z.size();
  const BothWays<T> both(c);
  std::vector<char> settled(n, 0);
  std::vector<NewtonStep<T>> steps(n);
  std::size_t left = n;
  for (int sweep = 0; sweep < maxSweeps && left > 0; ++sweep) {
    const std::vector<std::size_t> which = Unsettled(settled);
    NewtonSteps(both, z, which, steps);
    for (const std::size_t i : which) {
      const NewtonStep<T>& s = steps[i];
      if (!s.finite) continue;
      bool done = s.atNoise;
      if (!done) {
        // z_i itself has no reciprocal: it coincides.
        Point<T> sum{0, 0};
        AddReciprocals(z[i], z, sum);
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

std::vector<long double> NewtonReaches(const std::vector<long double>& c,
                                       const std::vector<Value>& z) {
  std::vector<std::size_t> all(z.size());
  for (std::size_t i = 0; i < z.size(); ++i) all[i] = i;
  std::vector<NewtonStep<long double>> steps(z.size());
  NewtonSteps(BothWays<long double>(c), z, all, steps);
  std::vector<long double> reach(z.size());
  for (std::size_t i = 0; i < z.size(); ++i) {
    const NewtonStep<long double>& s = steps[i];
    reach[i] = s.finite ? static_cast<long double>(c.size() - 1) * (Abs(s.step) + s.noise)
                        : std::numeric_limits<long double>::infinity();
  }
  return reach;
}

bool PolishHalves(const std::vector<long double>& c, std::vector<Value>& halves, int maxSweeps) {
  const std::size_t n = halves.size();
  const BothWays<long double> both(c);
  std::vector<char> settled(n, 0);
  std::vector<NewtonStep<long double>> steps(n);
  std::size_t left = n;
  for (int sweep = 0; sweep < maxSweeps && left > 0; ++sweep) {
    const std::vector<std::size_t> which = Unsettled(settled);
    NewtonSteps(both, halves, which, steps);
    for (const std::size_t i : which) {
      Value& z = halves[i];
      const bool real = z.im == 0;
      const NewtonStep<long double>& s = steps[i];
      if (!s.finite) continue;
      bool done = s.atNoise;
      if (!done) {
        // The own conjugate comes in at j == i, once.
        Value sum{0, 0};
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
