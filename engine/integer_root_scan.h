#ifndef TORNAL_ENGINE_INTEGER_ROOT_SCAN_H_
#define TORNAL_ENGINE_INTEGER_ROOT_SCAN_H_

#include <cstdint>

#include "engine/working_solve.h"

namespace tornal {

// Proves and removes the integer roots -limit..limit of the remainder (tag kInteger), each as
// often as it divides it. Returns early when the remainder reaches degree 0.
void IntegerRootScan(WorkingSolve& work, std::int32_t integerScanLimit);

}  // namespace tornal

#endif  // TORNAL_ENGINE_INTEGER_ROOT_SCAN_H_
