#ifndef TORNAL_ENGINE_GAUSS_SEARCH_H_
#define TORNAL_ENGINE_GAUSS_SEARCH_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

// One pass over the Gaussian-integer pairs r ± s·i: appends each pair it proves (tag "Gauss")
// and divides its factor out. Clears tryGauss when it finds nothing or cannot work on P.
void GaussSearch(Polynomial& P, RootTable& RT, std::uint8_t& rootCount, bool& tryGauss,
                 std::uint16_t gaussLimit);

}  // namespace tornal

#endif  // TORNAL_ENGINE_GAUSS_SEARCH_H_
