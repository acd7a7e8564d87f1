#ifndef TORNAL_ENGINE_METHOD_CASCADE_H_
#define TORNAL_ENGINE_METHOD_CASCADE_H_

#include <cstdint>

#include "engine/effort_settings.h"
#include "engine/engine.h"

namespace tornal {

// Runs the methods after the integer scan, one per pass, until P's degree is 2 or less or
// the solve fails (RT.complete := 0). effort is handed to nested solves.
void RunMethodCascade(Polynomial& P, std::uint8_t effort, const EffortSettings& settings,
                      RootTable& RT, std::uint8_t& rootCount);

}  // namespace tornal

#endif  // TORNAL_ENGINE_METHOD_CASCADE_H_
