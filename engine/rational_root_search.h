#ifndef TORNAL_ENGINE_RATIONAL_ROOT_SEARCH_H_
#define TORNAL_ENGINE_RATIONAL_ROOT_SEARCH_H_

#include <cstdint>

#include "engine/working_solve.h"

namespace tornal {

// Appends the rational roots p/q of the remainder that it proves (tag kRational) and divides
// them out. Returns whether another call may find more: false when it appended nothing or
// could not make the coefficients integers.
bool RationalRootSearch(WorkingSolve& work, std::int32_t limit);

}  // namespace tornal

#endif  // TORNAL_ENGINE_RATIONAL_ROOT_SEARCH_H_
