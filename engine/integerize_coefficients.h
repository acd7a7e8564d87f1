#ifndef TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_
#define TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_

#include "engine/engine.h"
#include "engine/integer_arithmetic.h"

namespace tornal {

// Writes the integer coefficients of P to list.item[0..P.degree], scaling P in place by a
// common multiplier when its coefficients are not integers already (its roots stay the same).
// On failure clears ok and leaves P as it was; never sets ok.
void IntegerizeCoefficients(Polynomial& P, LongList& list, bool& ok);

}  // namespace tornal

#endif  // TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_
