#ifndef TORNAL_ENGINE_TRY_RATIONAL_CANDIDATE_H_
#define TORNAL_ENGINE_TRY_RATIONAL_CANDIDATE_H_

#include <cstdint>

#include "engine/working_solve.h"

namespace tornal {

// Tests p/q and then -p/q as roots of the remainder; appends each accepted one, tagged with
// method, and divides it out. Requires: p >= 0, q >= 1.
void TryRationalCandidate(WorkingSolve& work, std::int32_t p, std::int32_t q, Method method);

// The same for the one value x.
void TryRealRoot(WorkingSolve& work, long double x, Method method);

}  // namespace tornal

#endif  // TORNAL_ENGINE_TRY_RATIONAL_CANDIDATE_H_
