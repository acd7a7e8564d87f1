#ifndef TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_
#define TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_

#include <optional>

#include "engine/engine.h"
#include "engine/integer_polynomial.h"

namespace tornal {

// The integer coefficients of P, scaling P in place by a common
// multiplier when its coefficients are not integers already (its roots stay the same).
// Nothing, with P as it was, when they cannot be made 32-bit integers.
std::optional<IntegerPolynomial> IntegerizeCoefficients(Polynomial& P);

}  // namespace tornal

#endif  // TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_
