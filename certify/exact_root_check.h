// Proves in integer arithmetic the roots the exact methods found, and their multiplicity.
#ifndef TORNAL_CERTIFY_EXACT_ROOT_CHECK_H_
#define TORNAL_CERTIFY_EXACT_ROOT_CHECK_H_

#include "certify/complex_value.h"
#include "engine/engine.h"

namespace tornal {

// Filled for [0..count) only.
struct ExactRoots {
  bool exact[kMaxDegree];          // z[i] is within radius[i] of a root proven exactly
  long double radius[kMaxDegree];  // 0 for a dyadic root, else the half-ulp of its value
  bool deflated;                   // some factor was divided out: rest holds what is left
  // P with the proven roots' factors divided out exactly (up to a constant factor, which
  // leaves the roots as they are): the equation of the other roots. Set only where deflated.
  Polynomial rest;

  // The equation of the other roots: rest, or P itself when nothing was divided out.
  const Polynomial& Rest(const Polynomial& P) const { return deflated ? rest : P; }
};

// Takes 0 (where the equation has exactly as many zero roots as z has zeros) and every z[i]
// marked candidate: a real value is proven when it is p/q rounded to nearest, a complex one
// when it is a + bi with integers a, b, b > 0; in either case P scaled by a power of two must
// have integer coefficients below 2^63, the division of P by (qx − p) (by x² − 2ax + a² + b²)
// be exact in 128-bit integers, and the number of times it divides P equal the number of z[j]
// at that value (at each of the pair's values). Requires: P.degree == count >= 1.
ExactRoots ExactRootCheck(const Polynomial& P, const Complex* z, const bool* candidate, int count);

// A nonzero root of P within `radius` of c proven exactly as above: a fraction p/q (q at most
// the leading integer coefficient, the first convergent of c's continued fraction that is a
// root) or a Gaussian integer, with its multiplicity (at most `most`, 0 where none is found)
// and its value rounded to nearest.
struct NearbyRoot {
  int multiplicity;
  Complex value;
};
NearbyRoot NearbyExactRoot(const Polynomial& P, Complex c, long double radius, int most);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_EXACT_ROOT_CHECK_H_
