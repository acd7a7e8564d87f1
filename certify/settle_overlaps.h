// Discs the rounding leaves neither proven apart nor proven to meet are enlarged to meet, so
// that the components are the same in exact arithmetic.
#ifndef TORNAL_CERTIFY_SETTLE_OVERLAPS_H_
#define TORNAL_CERTIFY_SETTLE_OVERLAPS_H_

#include "certify/disc_set.h"

namespace tornal {

// Each pass enlarges the first disc of every open pair to reach the other's centre; where
// pairs are still open after the last pass, every radius becomes +inf. Requires: nearest for
// the centres as they are.
void SettleOverlaps(DiscSet& discs);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_SETTLE_OVERLAPS_H_
