// The value of the equation at a point to about twice the working precision, for the last
// correction of a root whose value the plain evaluation leaves in its rounding noise.
#ifndef TORNAL_CERTIFY_ACCURATE_VALUE_H_
#define TORNAL_CERTIFY_ACCURATE_VALUE_H_

#include "certify/complex_value.h"
#include "certify/evaluate_with_bound.h"
#include "engine/engine.h"

namespace tornal {

// P(z) within about u·|P(z)| + n²u²·Σ|a_k||z|^k, with a proven bound on its error; the bound
// is +inf where a value comes near overflow.
BoundedValue AccurateValue(const Polynomial& P, Complex z);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_ACCURATE_VALUE_H_
