// The Aberth–Ehrlich iteration in a floating type of its own, for starting values only: the
// proof polishes its results again in long double.
#ifndef TORNAL_SIMULTANEOUS_ABERTH_ITERATION_H_
#define TORNAL_SIMULTANEOUS_ABERTH_ITERATION_H_

#include "engine/engine.h"

namespace tornal {

template <typename T>
struct Approximations {
  int count;
  T re[kMaxDegree];
  T im[kMaxDegree];
  // Where every root settled: n·(|P(z)| + its rounding)/|P'(z)| at each value, the radius of
  // the Newton inclusion disc, which tells a real root from a complex one.
  T reach[kMaxDegree];
};

// Sweeps z (its values on entry the starts) for at most maxSweeps sweeps, each root corrected
// from the latest values of the others (Gauss–Seidel). Returns whether every root settled:
// its value within the rounding of its evaluation, or a correction below the last bits.
// Requires: degree == z.count >= 1, coef[degree] != 0, every coefficient finite in T.
template <typename T>
bool AberthIteration(const T* coef, int degree, int maxSweeps, Approximations<T>& z);

}  // namespace tornal

#endif  // TORNAL_SIMULTANEOUS_ABERTH_ITERATION_H_
