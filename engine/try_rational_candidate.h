#ifndef TORNAL_ENGINE_TRY_RATIONAL_CANDIDATE_H_
#define TORNAL_ENGINE_TRY_RATIONAL_CANDIDATE_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

// Tests p/q and then -p/q as roots of P; appends each accepted one with tag and divides it
// out of P. Requires: p >= 0, q >= 1.
void TryRationalCandidate(Polynomial& P, std::int32_t p, std::int32_t q, RootTable& RT,
                          std::uint8_t& rootCount, const char* tag);

}  // namespace tornal

#endif  // TORNAL_ENGINE_TRY_RATIONAL_CANDIDATE_H_
