// Which values are real decides how many real roots the polish can reach: it keeps a real
// value real and a pair a pair. A value within its Newton reach of the axis is taken for a
// real root, since the double precision cannot tell it from one.
#ifndef TORNAL_HIGH_DEGREE_CONJUGATE_CLOSURE_H_
#define TORNAL_HIGH_DEGREE_CONJUGATE_CLOSURE_H_

#include <vector>

#include "high_degree/plane.h"

namespace tornal {

// The upper half of a set closed under conjugation near z, as PolishHalves takes it: the real
// values with im 0, one value with im > 0 for each pair. The halves are made equal by taking
// the values of the fuller one nearest the axis (for their reach) for real. Requires:
// reach.size() == z.size().
std::vector<Value> ConjugateClosure(const std::vector<Value>& z,
                                    const std::vector<long double>& reach);

}  // namespace tornal

#endif  // TORNAL_HIGH_DEGREE_CONJUGATE_CLOSURE_H_
