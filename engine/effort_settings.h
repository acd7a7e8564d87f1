// How far the searches and the iteration of one solve go, fixed by the effort level.
#ifndef TORNAL_ENGINE_EFFORT_SETTINGS_H_
#define TORNAL_ENGINE_EFFORT_SETTINGS_H_

#include <algorithm>
#include <cstdint>

#include "engine/engine.h"

namespace tornal {

struct EffortSettings {
  std::int32_t integerScanLimit;  // the integer scan tests 0..this
  std::int32_t rationalLimit;     // bound on the divisors of the rational search
  std::int32_t gaussLimit;        // cap on the Gauss search's candidate loops
  std::int32_t bairstowLimit;     // fresh Bairstow starts before the solve gives up
};

// Effort 0 keeps every search short; effort 1 goes further.
constexpr EffortSettings kLowEffort{50, 1000, 50, 10};
constexpr EffortSettings kHighEffort{100, 10000, 200, 80};

// The rational search sizes its records by this, the integer scan by the other.
constexpr std::int32_t kLargestRationalLimit =
    std::max(kLowEffort.rationalLimit, kHighEffort.rationalLimit);
constexpr std::int32_t kLargestIntegerScanLimit =
    std::max(kLowEffort.integerScanLimit, kHighEffort.integerScanLimit);

EffortSettings ChooseEffortSettings(Effort effort);

}  // namespace tornal

#endif  // TORNAL_ENGINE_EFFORT_SETTINGS_H_
