// The engine's tolerances are absolute, so an equation whose coefficients are all small would
// pass almost any root. The answer solves and verifies such an equation scaled up instead:
// the same roots, coefficients of ordinary size.
#ifndef TORNAL_ANSWER_SCALE_SMALL_EQUATION_H_
#define TORNAL_ANSWER_SCALE_SMALL_EQUATION_H_

#include "engine/engine.h"

namespace tornal {

// When every coefficient has magnitude below 1 and not all are 0: the equation times the
// power of two that puts its largest coefficient in [1, 2), exact. Otherwise the equation as
// it is, bit for bit.
Polynomial ScaleSmallEquation(const Polynomial& equation);

}  // namespace tornal

#endif  // TORNAL_ANSWER_SCALE_SMALL_EQUATION_H_
