#include "answer/scale_small_equation.h"

#include <cmath>

namespace tornal {

// A power of two raises the exponent only, and the largest result stays below 2, so every
// coefficient, subnormal ones included, is scaled without rounding.
void ScaleSmallEquation(Polynomial& equation) {
  long double largest = 0;
  for (int i = 0; i <= equation.degree; ++i) {
    const long double magnitude = std::fabs(equation.coef[i]);
    // One coefficient of 1 or more settles it, and most equations have one at once.
    if (magnitude >= 1) return;
    if (magnitude > largest) largest = magnitude;
  }
  if (largest == 0) return;
  const int exponent = -std::ilogb(largest);
  for (int i = 0; i <= equation.degree; ++i) {
    equation.coef[i] = std::scalbn(equation.coef[i], exponent);
  }
}

}  // namespace tornal
