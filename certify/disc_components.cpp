// DistanceAbove and DistanceAtMost cover the rounding of the distance, kRoundUp and
// kRoundDown that of the sum of the radii. The nearest distances are computed once, from
// squares within 1 ± 6u of the true ones (the factor 1 − 2^-58 after the square root covers
// them), so that a disc apart from all the others costs one comparison.
#include "certify/disc_components.h"

#include <cmath>
#include <limits>

#include "certify/rounding_bounds.h"
#include "engine/engine.h"

namespace tornal {

bool DiscsApart(Complex a, long double ra, Complex b, long double rb) {
  return DistanceAbove(a, b, (ra + rb) * kRoundUp);
}

bool DiscsMeet(Complex a, long double ra, Complex b, long double rb) {
  if (a == b) return true;
  return DistanceAtMost(a, b, (ra + rb) * kRoundDown);
}

void NearestDistances(const Complex* centre, int count, long double* nearest) {
  LeastDistance least[kMaxDegree];
  for (int i = 0; i < count; ++i) least[i].Start();
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      const Complex d = centre[i] - centre[j];
      const long double x = std::fabs(d.re);
      const long double y = std::fabs(d.im);
      const long double big = x > y ? x : y;
      if (big < kSquareSafeHigh && big > kSquareSafeLow) {
        const long double s = x * x + y * y;
        least[i].TakeSquare(s);
        least[j].TakeSquare(s);
      } else {
        const long double m = ModulusLower(d);
        least[i].TakeModulus(m);
        least[j].TakeModulus(m);
      }
    }
  }
  for (int i = 0; i < count; ++i) nearest[i] = least[i].Lower();
}

bool ApartFromAll(long double nearest, long double radius, long double largest) {
  return nearest > (radius + largest) * kRoundUp;
}

void JoinLabels(int* label, int count, int a, int b) {
  const int keep = label[a] < label[b] ? label[a] : label[b];
  const int drop = label[a] < label[b] ? label[b] : label[a];
  for (int k = 0; k < count; ++k) {
    if (label[k] == drop) label[k] = keep;
  }
}

bool DiscComponents(const Complex* centre, const long double* radius, const long double* nearest,
                    int count, int* component) {
  long double largest = 0;
  for (int i = 0; i < count; ++i) {
    component[i] = i;
    if (radius[i] > largest) largest = radius[i];
  }
  bool alone[kMaxDegree];
  bool all = true;
  for (int i = 0; i < count; ++i) {
    alone[i] = ApartFromAll(nearest[i], radius[i], largest);
    all = all && alone[i];
  }
  if (all) return true;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count && !alone[i]; ++j) {
      if (alone[j] || component[i] == component[j]) continue;
      if (DiscsApart(centre[i], radius[i], centre[j], radius[j])) continue;
      JoinLabels(component, count, i, j);
    }
  }
  return false;
}

}  // namespace tornal
