#ifndef TORNAL_ENGINE_RATIONAL_ROOT_SEARCH_H_
#define TORNAL_ENGINE_RATIONAL_ROOT_SEARCH_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

// Appends the rational roots p/q of P that it proves (tag "Ratnl") and divides them out.
// Clears flag when it appends nothing or cannot make P's coefficients integers.
void RationalRootSearch(Polynomial& P, RootTable& RT, std::uint8_t& rootCount, bool& flag,
                        std::uint16_t limit);

}  // namespace tornal

#endif  // TORNAL_ENGINE_RATIONAL_ROOT_SEARCH_H_
