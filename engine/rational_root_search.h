#ifndef TORNAL_ENGINE_RATIONAL_ROOT_SEARCH_H_
#define TORNAL_ENGINE_RATIONAL_ROOT_SEARCH_H_

#include <cstdint>

#include "engine/integerize_coefficients.h"
#include "engine/working_solve.h"

namespace tornal {

// Appends the rational roots p/q of the remainder that it proves (tag kRational) and divides
// them out. Returns whether another call may find more: false when it appended nothing or
// could not make the coefficients integers. `remainder` is the solve's, for the searches after.
bool RationalRootSearch(WorkingSolve& work, std::int32_t limit, RemainderIntegers& remainder);

}  // namespace tornal

#endif  // TORNAL_ENGINE_RATIONAL_ROOT_SEARCH_H_
