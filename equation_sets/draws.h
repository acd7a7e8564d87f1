// A small seeded generator for the benchmark sets: the same seed gives the same equations on
// every machine and standard library, so figures from different runs compare.
#ifndef TORNAL_EQUATION_SETS_DRAWS_H_
#define TORNAL_EQUATION_SETS_DRAWS_H_

#include <cstdint>

namespace tornal {
namespace bench {

class Draws {
 public:
  explicit Draws(std::uint64_t seed) : state_(seed) {}

  // Uniform in 0..n-1 (the bias of the remainder is below 1e-16 for the n used here).
  // Requires: n >= 1.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  // Uniform in lo..hi. Requires: lo <= hi.
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

  // One coefficient as the program's random mode draws it: a sign draw 0..9 (odd is
  // negative), then a magnitude draw 0..99.
  int RandomModeCoefficient() {
    const int sign = Below(10) % 2 == 1 ? -1 : 1;
    return sign * Below(100);
  }

 private:
  // SplitMix64.
  std::uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_EQUATION_SETS_DRAWS_H_
