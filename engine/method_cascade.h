#ifndef TORNAL_ENGINE_METHOD_CASCADE_H_
#define TORNAL_ENGINE_METHOD_CASCADE_H_

#include <cstdint>

#include "engine/effort_settings.h"
#include "engine/integer_root_scan.h"
#include "engine/ruled_out_searches.h"
#include "engine/working_solve.h"

namespace tornal {

// How the cascade leaves the solve.
enum class CascadeEnd {
  kFailed,          // a remainder above degree 2 that no method reduced
  kClosedFormLeft,  // a remainder of degree 2 or less, for the closed forms
  kAllRootsFound,   // the power substitution appended every root of the remainder
};

// What the exact phases (the rational and the Gauss search) left.
struct ExactPhases {
  int passes;           // the cascade's passes they used
  bool closedFormLeft;  // the remainder's degree is 2 or less
};

// Runs the rational search while it finds roots, then the Gauss search likewise, one per pass,
// for at most maxPasses passes or until the remainder's degree is 2 or less. `scanned` is what
// the integer scan left. A search that `ruledOut` rules out takes its pass without running.
ExactPhases RunExactPhases(WorkingSolve& work, const EffortSettings& settings, int maxPasses,
                           const ScannedIntegers& scanned, RuledOutSearches& ruledOut);

// Runs the methods after the integer scan, one per pass, until the remainder's degree is 2 or
// less, the power substitution finishes it, or the solve fails. Nested solves run at the same
// settings.
CascadeEnd RunMethodCascade(WorkingSolve& work, const EffortSettings& settings,
                            const ScannedIntegers& scanned, RuledOutSearches& ruledOut);

}  // namespace tornal

#endif  // TORNAL_ENGINE_METHOD_CASCADE_H_
