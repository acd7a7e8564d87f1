#ifndef TORNAL_ENGINE_INTEGER_ROOT_SCAN_H_
#define TORNAL_ENGINE_INTEGER_ROOT_SCAN_H_

#include <cstdint>

#include "engine/effort_settings.h"
#include "engine/working_solve.h"

namespace tornal {

// The k whose ±k the scan offered to the remainder it left, none of them a root: the rational
// search need not offer them again while that remainder stands.
struct ScannedIntegers {
  int count;                 // RT.count when the scan ended
  std::uint64_t offered[2];  // bit k of the pair, for k < kRecordedScanIntegers
};
constexpr std::int32_t kRecordedScanIntegers = 128;
static_assert(kLargestIntegerScanLimit < kRecordedScanIntegers, "every k of the scan recorded");

// Proves and removes the integer roots -limit..limit of the remainder (tag kInteger), each as
// often as it divides it. Returns early when the remainder reaches degree 0.
ScannedIntegers IntegerRootScan(WorkingSolve& work, std::int32_t integerScanLimit);

}  // namespace tornal

#endif  // TORNAL_ENGINE_INTEGER_ROOT_SCAN_H_
