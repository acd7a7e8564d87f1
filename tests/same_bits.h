// Bit-for-bit comparison of the engine's records, for the tests that hold a method against a
// plain transcription of its loops: the same operations in the same order give the same bits.
#ifndef TORNAL_TESTS_SAME_BITS_H_
#define TORNAL_TESTS_SAME_BITS_H_

#include <gtest/gtest.h>

#include <cstring>

#include "engine/engine.h"

namespace tornal {

// The 80 bits of the value; the padding of the type is not compared.
inline bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Degree and every slot, the ones above the degree included.
inline testing::AssertionResult SameBits(const Polynomial& a, const Polynomial& b) {
  if (a.degree != b.degree) {
    return testing::AssertionFailure() << "degree " << int{a.degree} << " vs " << int{b.degree};
  }
  for (int i = 0; i < kCoefficientSlots; ++i) {
    if (!SameBits(a.coef[i], b.coef[i])) {
      return testing::AssertionFailure()
             << "coef " << i << ": " << a.coef[i] << " vs " << b.coef[i];
    }
  }
  return testing::AssertionSuccess();
}

// The flag, the count and every slot, each root's two parts and its method.
inline testing::AssertionResult SameBits(const RootTable& a, const RootTable& b) {
  if (a.complete != b.complete) return testing::AssertionFailure() << "complete differs";
  if (a.count != b.count) {
    return testing::AssertionFailure() << "count " << int{a.count} << " vs " << int{b.count};
  }
  for (int i = 1; i <= kMaxDegree; ++i) {
    if (!SameBits(a.roots[i].re, b.roots[i].re) || !SameBits(a.roots[i].im, b.roots[i].im) ||
        a.roots[i].method != b.roots[i].method) {
      return testing::AssertionFailure() << "root " << i << ": " << a.roots[i].re << " "
                                         << a.roots[i].im << " vs " << b.roots[i].re << " "
                                         << b.roots[i].im;
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace tornal

#endif  // TORNAL_TESTS_SAME_BITS_H_
