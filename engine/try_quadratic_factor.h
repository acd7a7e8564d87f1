#ifndef TORNAL_ENGINE_TRY_QUADRATIC_FACTOR_H_
#define TORNAL_ENGINE_TRY_QUADRATIC_FACTOR_H_

#include "engine/working_solve.h"

namespace tornal {

// Whether x² + p·x + q divides the remainder to within the tolerance. If so, the remainder
// becomes the quotient and the factor's two roots are appended, tagged with method.
// Requires: work.P.degree >= 2.
bool TryQuadraticFactor(WorkingSolve& work, long double p, long double q, Method method);

}  // namespace tornal

#endif  // TORNAL_ENGINE_TRY_QUADRATIC_FACTOR_H_
