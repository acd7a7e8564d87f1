// The difference of two centres errs by at most u per part, and the modulus within 2^-60
// (ModulusLower, ModulusUpper), so the factors 1 ± 2^-58 on the distance and kRoundUp on the
// sum of the radii leave every comparison on the safe side.
#include "answer/disc_components.h"

#include "answer/rounding_bounds.h"

namespace tornal {

bool DiscsApart(Complex a, long double ra, Complex b, long double rb) {
  return ModulusLower(a - b) * (1 - 0x1p-58L) > (ra + rb) * kRoundUp;
}

bool DiscsMeet(Complex a, long double ra, Complex b, long double rb) {
  if (a == b) return true;
  return ModulusUpper(a - b) * (1 + 0x1p-58L) <= (ra + rb) * kRoundDown;
}

void DiscComponents(const Complex* centre, const long double* radius, int count,
                    int* component) {
  for (int i = 0; i < count; ++i) component[i] = i;
  // Each pass joins what one more link of the chain reaches; count passes reach every chain.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < count; ++i) {
      for (int j = i + 1; j < count; ++j) {
        if (component[i] == component[j]) continue;
        if (DiscsApart(centre[i], radius[i], centre[j], radius[j])) continue;
        const int keep = component[i] < component[j] ? component[i] : component[j];
        const int drop = component[i] < component[j] ? component[j] : component[i];
        for (int k = 0; k < count; ++k) {
          if (component[k] == drop) component[k] = keep;
        }
        changed = true;
      }
    }
  }
}

}  // namespace tornal
