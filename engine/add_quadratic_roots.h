#ifndef TORNAL_ENGINE_ADD_QUADRATIC_ROOTS_H_
#define TORNAL_ENGINE_ADD_QUADRATIC_ROOTS_H_

#include "engine/working_solve.h"

namespace tornal {

// Appends the two roots of x² + p·x + q, tagged with method. A real pair comes with the root
// of the "+" sign first, a complex pair with the positive imaginary part first.
// Requires: room for two roots.
void AddQuadraticRoots(WorkingSolve& work, long double p, long double q, Method method);

}  // namespace tornal

#endif  // TORNAL_ENGINE_ADD_QUADRATIC_ROOTS_H_
