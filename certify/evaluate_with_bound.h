// The value of the equation at a point with a proven bound on its rounding error, the one
// evaluation every certified radius rests on.
#ifndef TORNAL_CERTIFY_EVALUATE_WITH_BOUND_H_
#define TORNAL_CERTIFY_EVALUATE_WITH_BOUND_H_

#include "certify/complex_value.h"
#include "engine/engine.h"

namespace tornal {

struct BoundedValue {
  Complex value;      // P(z) as computed by Horner's rule
  long double error;  // >= |value − P(z)|; +inf where a step overflowed
};

BoundedValue EvaluateWithBound(const Polynomial& P, Complex z);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_EVALUATE_WITH_BOUND_H_
