// The conjugate pairs of a set of values: a value followed by its exact conjugate, the upper
// one first. The proof computes the upper value of each pair and mirrors it: with real
// coefficients every operation on the mirrored operands rounds to the mirrored result, so the
// pair stays exact conjugates with one radius, for half the work.
#ifndef TORNAL_CERTIFY_CONJUGATE_PAIRS_H_
#define TORNAL_CERTIFY_CONJUGATE_PAIRS_H_

#include "certify/complex_value.h"

namespace tornal {

inline Complex Conjugate(Complex z) { return {z.re, -z.im}; }

// mirror[i]: z[i] is the exact conjugate of z[i − 1], which has im > 0 and is no mirror.
inline void MirrorFlags(const Complex* z, int count, bool* mirror) {
  for (int i = 0; i < count; ++i) {
    mirror[i] = i > 0 && !mirror[i - 1] && z[i - 1].im > 0 && z[i] == Conjugate(z[i - 1]);
  }
}

// Whether z[i] has its conjugate at i + 1.
inline bool HasMirror(const bool* mirror, int count, int i) {
  return i + 1 < count && mirror[i + 1];
}

}  // namespace tornal

#endif  // TORNAL_CERTIFY_CONJUGATE_PAIRS_H_
