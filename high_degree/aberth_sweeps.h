// The Aberth iteration on all the roots at once, z_i −= N_i/(1 − N_i·Σ_{j≠i} 1/(z_i − z_j)),
// N_i = P(z_i)/P'(z_i), cubically convergent at simple roots. P is evaluated by Horner's rule
// inside the unit circle and through the reversed polynomial outside it, so that at any
// degree no power of z overflows or underflows: P(z) = z^n·R(1/z), and
// N = z·R(w)/(n·R(w) − w·R'(w)) for w = 1/z.
#ifndef TORNAL_HIGH_DEGREE_ABERTH_SWEEPS_H_
#define TORNAL_HIGH_DEGREE_ABERTH_SWEEPS_H_

#include <vector>

#include "high_degree/plane.h"

namespace tornal {

// Sweeps every unsettled value of z, each with the others as they stand, until all settle
// (a correction in the last bits of the value, or a value where |P| is at the level of its
// own rounding) or maxSweeps pass. Returns whether every value settled. c lowest power first,
// in T for double or long double. Requires: c.size() == z.size() + 1, c.back() != 0.
template <typename T>
bool AberthSweeps(const std::vector<T>& c, std::vector<Point<T>>& z, int maxSweeps);

// For each value of z a radius within which its root is taken to lie for the choice of the real
// values: the Newton correction and the part of it that rounding could make, times the degree
// (the Newton inclusion disc of a simple root).
std::vector<long double> NewtonReaches(const std::vector<long double>& c,
                                       const std::vector<Value>& z);

// The same iteration on a set closed under conjugation given by its upper half: the values
// with im > 0 stand for themselves and their conjugates, those with im == 0 for real ones,
// which stay real. Returns whether every value settled. Requires: c.size() − 1 == the count
// of values so stood for.
bool PolishHalves(const std::vector<long double>& c, std::vector<Value>& halves, int maxSweeps);

}  // namespace tornal

#endif  // TORNAL_HIGH_DEGREE_ABERTH_SWEEPS_H_
