// Which values are real decides how many real roots the polish can reach: it keeps a real
// value real and a pair a pair. The Newton inclusion disc of radius `reach` holds a root; a
// value whose disc crosses the axis is taken for a real root, since the double precision
// cannot tell it from one.
#include "simultaneous/conjugate_halves.h"

#include <cmath>

namespace tornal {
namespace {

enum class Half : signed char { kLower = -1, kReal = 0, kUpper = 1 };

// The value of half `side` nearest the axis for its reach, -1 where there is none.
template <typename T>
int NearestTheAxis(const Approximations<T>& a, const Half* half, Half side) {
  int nearest = -1;
  long double best = 0;
  for (int i = 0; i < a.count; ++i) {
    if (half[i] != side) continue;
    const long double closeness = std::fabs(static_cast<long double>(a.im[i])) / a.reach[i];
    if (nearest < 0 || closeness < best) nearest = i, best = closeness;
  }
  return nearest;
}

}  // namespace

template <typename T>
void ConjugateHalves(const Approximations<T>& a, Complex* z) {
  Half half[kMaxDegree];
  int upper = 0;
  int lower = 0;
  for (int i = 0; i < a.count; ++i) {
    // Without branches: which half a value is in follows no pattern.
    const bool complex = std::fabs(a.im[i]) > a.reach[i];
    const int side = complex * ((a.im[i] > 0) - (a.im[i] < 0));
    half[i] = static_cast<Half>(side);
    upper += side > 0;
    lower += side < 0;
  }
  // Each pass makes one value real; the halves differ by at most count.
  for (int pass = 0; pass < a.count && upper != lower; ++pass) {
    const Half fuller = upper > lower ? Half::kUpper : Half::kLower;
    half[NearestTheAxis(a, half, fuller)] = Half::kReal;
    (fuller == Half::kUpper ? upper : lower) -= 1;
  }
  // Every value writes both slots it may take, past the end too after the last; the next
  // values overwrite what it does not take. In T: 80-bit slots written and read back at once
  // would stall every read.
  struct Value {
    T re, im;
  };
  Value out[kMaxDegree + 2];
  int next = 0;
  for (int i = 0; i < a.count; ++i) {
    out[next] = {a.re[i], half[i] == Half::kUpper ? a.im[i] : T(0)};
    out[next + 1] = {a.re[i], -a.im[i]};
    next += half[i] == Half::kReal ? 1 : half[i] == Half::kUpper ? 2 : 0;
  }
  for (int i = 0; i < a.count; ++i) z[i] = {out[i].re, out[i].im};
}

template void ConjugateHalves<double>(const Approximations<double>&, Complex*);
template void ConjugateHalves<long double>(const Approximations<long double>&, Complex*);

}  // namespace tornal
