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

// A set closed under conjugation, of which the iteration moves values [0, live): a real one
// (slot -1) along the real axis, an upper one with its conjugate at slot[i] >= live.
struct Mirrors {
  int live;
  int slot[kMaxDegree];
};

// AberthIteration on such a set: the sums take every value, the conjugates included, so the
// set stays closed under conjugation, and only the live values are evaluated and corrected.
// A root also settles after a correction so small that the error left is far below the last
// bit (its reach then the rounding's alone). reach is set for the live values. Requires: as
// AberthIteration, z.im of each real value 0 and of each slot the negated im of its value.
bool MirroredAberthIteration(const double* coef, int degree, const Mirrors& mirrors, int maxSweeps,
                             Approximations<double>& z);

}  // namespace tornal

#endif  // TORNAL_SIMULTANEOUS_ABERTH_ITERATION_H_
