#ifndef TORNAL_ENGINE_INTEGER_ROOT_SCAN_H_
#define TORNAL_ENGINE_INTEGER_ROOT_SCAN_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

// Proves and removes the integer roots -limit..limit of P (tag "Integ"), each as often as it
// divides P. Returns early when P reaches degree 0.
void IntegerRootScan(Polynomial& P, std::uint8_t integerScanLimit, RootTable& RT,
                     std::uint8_t& rootCount);

}  // namespace tornal

#endif  // TORNAL_ENGINE_INTEGER_ROOT_SCAN_H_
