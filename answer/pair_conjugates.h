// The certified roots reordered so that every complex pair stands in consecutive slots.
#ifndef TORNAL_ANSWER_PAIR_CONJUGATES_H_
#define TORNAL_ANSWER_PAIR_CONJUGATES_H_

#include "answer/answer.h"

namespace tornal {

// Each root with a nonzero imaginary part is paired with the nearest conjugate of the roots
// not yet paired whose imaginary part has the other sign, and the two stand together, the
// positive one first, where the first of them stood. Real roots, and a root without a
// partner, keep their places in the order. Stable: roots already paired so stay as they are.
void PutPairsTogether(CertifiedRoot* roots, int count);

}  // namespace tornal

#endif  // TORNAL_ANSWER_PAIR_CONJUGATES_H_
