#ifndef TORNAL_ENGINE_ADD_QUADRATIC_ROOTS_H_
#define TORNAL_ENGINE_ADD_QUADRATIC_ROOTS_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

// Appends the two roots of x² + p·x + q after RT.roots[rootCount] and adds 2 to rootCount.
// A real pair comes with the root of the "+" sign first, a complex pair with the positive
// imaginary part first. Writes no tag: the caller tags both roots.
void AddQuadraticRoots(long double p, long double q, RootTable& RT, std::uint8_t& rootCount);

}  // namespace tornal

#endif  // TORNAL_ENGINE_ADD_QUADRATIC_ROOTS_H_
