// A certified root as the batch writes it: its parts in round-trip digits and a radius that
// holds the rounding of those digits besides the proven disc.
#ifndef TORNAL_BATCH_BATCH_WRITTEN_ROOT_H_
#define TORNAL_BATCH_BATCH_WRITTEN_ROOT_H_

#include "answer/answer.h"
#include "number_text/radius_digits.h"
#include "number_text/round_trip_digits.h"

namespace tornal {

struct WrittenRoot {
  char re[kRoundTripCapacity];
  char im[kRoundTripCapacity];
  bool bounded;  // false: the radius is infinite and radius holds no text
  char radius[kRadiusCapacity];
};

WrittenRoot WriteRoot(const CertifiedRoot& root);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_WRITTEN_ROOT_H_
