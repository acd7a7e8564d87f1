#ifndef TORNAL_ENGINE_BAIRSTOW_SOLVE_H_
#define TORNAL_ENGINE_BAIRSTOW_SOLVE_H_

#include <cstdint>

#include "engine/working_solve.h"

namespace tornal {

// A quadratic factor z² − r·z − s of Bairstow's iteration: a start or a converged one.
struct BairstowFactor {
  long double r;
  long double s;
};

// The factor attempt number `attempt` starts from: z² first, then (m, m), (−m, −m), (m, −m),
// (−m, m) for m = 1, 2, ... Requires: attempt >= 0.
BairstowFactor BairstowStartOf(int attempt);

// Removes one real quadratic factor of the remainder found by Bairstow's iteration (two roots
// tagged kBairstow) and returns true; false, changing nothing, once the first start and limit
// fresh starts have failed. Requires: work.P.degree >= 3.
bool BairstowSolve(WorkingSolve& work, std::int32_t limit);

}  // namespace tornal

#endif  // TORNAL_ENGINE_BAIRSTOW_SOLVE_H_
