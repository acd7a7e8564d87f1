// Bit-for-bit comparison of the engine's records, for the tests that hold a method against a
// plain transcription of its loops: the same operations in the same order give the same bits.
// With the harness those tests share: seeded draws and one run of both on the same input.
#ifndef TORNAL_TESTS_SAME_BITS_H_
#define TORNAL_TESTS_SAME_BITS_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>

#include "engine/engine.h"
#include "engine/working_solve.h"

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

// Draws for the seeded comparisons; mt19937's output is fixed by the standard.
class Draws {
 public:
  explicit Draws(std::uint32_t seed) : rng_(seed) {}

  // lo..hi, by the remainder (its bias does not matter here).
  int operator()(int lo, int hi) { return lo + static_cast<int>(rng_() % (hi - lo + 1)); }
  // An index below n.
  std::size_t Below(std::size_t n) { return rng_() % n; }

 private:
  std::mt19937 rng_;
};

// Runs method and plain, each on its own working solve of P with the table `before`, and
// compares what they return, the remainders and the tables.
template <typename Method, typename Plain>
testing::AssertionResult SameAsPlain(const Polynomial& P, const RootTable& before, Method method,
                                     Plain plain) {
  RootTable table = before;
  RootTable plainTable = before;
  WorkingSolve work{P, table};
  WorkingSolve plainWork{P, plainTable};
  if constexpr (std::is_void_v<decltype(method(work))>) {
    method(work);
    plain(plainWork);
  } else if (method(work) != plain(plainWork)) {
    return testing::AssertionFailure() << "the results differ";
  }
  if (testing::AssertionResult same = SameBits(work.P, plainWork.P); !same) return same;
  return SameBits(table, plainTable);
}

}  // namespace tornal

#endif  // TORNAL_TESTS_SAME_BITS_H_
