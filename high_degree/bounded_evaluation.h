// The value of an equation of any degree at a point, with a proven bound on its rounding
// error, carried with a power of two of its own so that no |z|^n overflows: what every radius
// of the proof rests on.
#ifndef TORNAL_HIGH_DEGREE_BOUNDED_EVALUATION_H_
#define TORNAL_HIGH_DEGREE_BOUNDED_EVALUATION_H_

#include <vector>

#include "high_degree/plane.h"

namespace tornal {

// P(z) is within error·2^exponent of value·2^exponent; error is +inf where no bound holds
// (|z| beyond 2^8000, or a value out of range).
struct ScaledValue {
  Value value;
  long double error;
  long exponent;
};

// c lowest power first. Requires: c.size() >= 1, every coefficient finite.
ScaledValue EvaluateScaled(const std::vector<long double>& c, Value z);

// Rigorous bounds on |z| for finite parts: the few roundings of the modulus, and the absolute
// error of a result among the subnormals, covered.
long double ModulusAbove(Value z);
long double ModulusBelow(Value z);

}  // namespace tornal

#endif  // TORNAL_HIGH_DEGREE_BOUNDED_EVALUATION_H_
