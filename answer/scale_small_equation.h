// The engine's tolerances are absolute, so an equation whose coefficients are all small would
// pass almost any root. The answer solves and verifies such an equation scaled up instead:
// the same roots, coefficients of ordinary size.
#ifndef TORNAL_ANSWER_SCALE_SMALL_EQUATION_H_
#define TORNAL_ANSWER_SCALE_SMALL_EQUATION_H_

#include "engine/engine.h"

namespace tornal {

// When every coefficient has magnitude below 1 and not all are 0: multiplies the equation in
// place by the power of two that puts its largest coefficient in [1, 2), exact. Otherwise
// leaves it as it is, bit for bit.
void ScaleSmallEquation(Polynomial& equation);

}  // namespace tornal

#endif  // TORNAL_ANSWER_SCALE_SMALL_EQUATION_H_
