// The most bits an isolation may work at before it reports failure.
#ifndef TORNAL_ISOLATE_PRECISION_CEILING_H_
#define TORNAL_ISOLATE_PRECISION_CEILING_H_

#include <vector>

#include "isolate/exact_factors.h"

namespace tornal {

// Relative accuracy, in bits, at which discs about the distinct roots of the factors, each of
// radius at most 2^-bits·|root|, can no longer meet.
slong SeparationBits(const std::vector<ExactFactor>& factors);

// A ceiling over both what the separation needs and the accuracy asked (startBits), with room
// for the doubling that reaches them.
slong PrecisionCeiling(const std::vector<ExactFactor>& factors, slong startBits);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_PRECISION_CEILING_H_
