// How far the searches and the iteration of one solve go, fixed by the effort level.
#ifndef TORNAL_ENGINE_EFFORT_SETTINGS_H_
#define TORNAL_ENGINE_EFFORT_SETTINGS_H_

#include <cstdint>

namespace tornal {

struct EffortSettings {
  std::uint8_t integerScanLimit;  // the integer scan tests 0..this
  std::uint16_t rationalLimit;    // bound on the divisors of the rational search
  std::uint8_t gaussLimit;        // cap on the Gauss search's candidate loops
  std::uint8_t bairstowLimit;     // fresh Bairstow starts before the solve gives up
};

// Any nonzero effort selects the higher level.
EffortSettings ChooseEffortSettings(std::uint8_t effort);

}  // namespace tornal

#endif  // TORNAL_ENGINE_EFFORT_SETTINGS_H_
