#ifndef TORNAL_ENGINE_BAIRSTOW_SOLVE_H_
#define TORNAL_ENGINE_BAIRSTOW_SOLVE_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

// Removes one real quadratic factor of P found by Bairstow's iteration (two roots tagged
// "Brstw"), or clears complete once more than limit fresh starts have failed, changing
// nothing else. Requires: P.degree >= 3.
void BairstowSolve(Polynomial& P, RootTable& RT, std::uint8_t& rootCount,
                   std::uint8_t& complete, std::uint8_t limit);

// Sets t := -1 and the next starting factor (r0, s0), or clears complete once
// restartCount exceeds limit.
void NextBairstowStart(std::int16_t& t, std::uint8_t& restartCount, long double& r0,
                       long double& s0, std::uint8_t& complete, std::uint8_t limit);

}  // namespace tornal

#endif  // TORNAL_ENGINE_BAIRSTOW_SOLVE_H_
