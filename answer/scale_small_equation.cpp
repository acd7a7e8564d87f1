#include "answer/scale_small_equation.h"

#include <cmath>

namespace tornal {

// A power of two raises the exponent only, and the largest result stays below 2, so every
// coefficient, subnormal ones included, is scaled without rounding.
Polynomial ScaleSmallEquation(const Polynomial& equation) {
  long double largest = 0;
  for (int i = 0; i <= equation.degree; ++i) {
    const long double magnitude = std::fabs(equation.coef[i]);
    if (magnitude > largest) largest = magnitude;
  }
  if (largest == 0 || largest >= 1) return equation;
  const int exponent = -std::ilogb(largest);
  Polynomial scaled = equation;
  for (int i = 0; i <= equation.degree; ++i) {
    scaled.coef[i] = std::scalbn(equation.coef[i], exponent);
  }
  return scaled;
}

}  // namespace tornal
