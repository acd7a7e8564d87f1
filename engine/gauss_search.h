#ifndef TORNAL_ENGINE_GAUSS_SEARCH_H_
#define TORNAL_ENGINE_GAUSS_SEARCH_H_

#include <cstdint>

#include "engine/integerize_coefficients.h"
#include "engine/working_solve.h"

namespace tornal {

// One pass over the Gaussian-integer pairs r ± s·i: appends each pair it proves (tag kGauss)
// and divides its factor out. Returns whether another pass may find more: false when it found
// nothing or cannot work on the remainder. `remainder` is the solve's, as the rational search
// left it.
bool GaussSearch(WorkingSolve& work, std::int32_t gaussLimit, RemainderIntegers& remainder);

}  // namespace tornal

#endif  // TORNAL_ENGINE_GAUSS_SEARCH_H_
