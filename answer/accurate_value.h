// The value of the equation at a point to about twice the working precision, for the last
// correction of a root whose value the plain evaluation leaves in its rounding noise.
#ifndef TORNAL_ANSWER_ACCURATE_VALUE_H_
#define TORNAL_ANSWER_ACCURATE_VALUE_H_

#include "answer/complex_value.h"
#include "engine/engine.h"

namespace tornal {

// P(z) within about u·|P(z)| + n²u²·Σ|a_k||z|^k. Requires: every coefficient and |z|^k·Σ|a_j|
// below 2^16000, so that the splitting of the products cannot overflow.
Complex AccurateValue(const Polynomial& P, Complex z);

}  // namespace tornal

#endif  // TORNAL_ANSWER_ACCURATE_VALUE_H_
