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
int NearestTheAxis(const Approximations<long double>& a, const Half* half, Half side) {
  int nearest = -1;
  long double best = 0;
  for (int i = 0; i < a.count; ++i) {
    if (half[i] != side) continue;
    const long double closeness = std::fabs(a.im[i]) / a.reach[i];
    if (nearest < 0 || closeness < best) nearest = i, best = closeness;
  }
  return nearest;
}

}  // namespace

void ConjugateHalves(const Approximations<long double>& a, Complex* z) {
  Half half[kMaxDegree];
  int upper = 0;
  int lower = 0;
  for (int i = 0; i < a.count; ++i) {
    const bool real = !(std::fabs(a.im[i]) > a.reach[i]);
    half[i] = real ? Half::kReal : a.im[i] > 0 ? Half::kUpper : Half::kLower;
    upper += half[i] == Half::kUpper;
    lower += half[i] == Half::kLower;
  }
  // Each pass makes one value real; the halves differ by at most count.
  for (int pass = 0; pass < a.count && upper != lower; ++pass) {
    const Half fuller = upper > lower ? Half::kUpper : Half::kLower;
    half[NearestTheAxis(a, half, fuller)] = Half::kReal;
    (fuller == Half::kUpper ? upper : lower) -= 1;
  }
  int next = 0;
  for (int i = 0; i < a.count; ++i) {
    if (half[i] == Half::kReal) {
      z[next++] = {a.re[i], 0};
    } else if (half[i] == Half::kUpper) {
      z[next++] = {a.re[i], a.im[i]};
      z[next++] = {a.re[i], -a.im[i]};
    }
  }
}

}  // namespace tornal
