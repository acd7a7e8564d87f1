// The multiplier search of IntegerizeCoefficients: the smallest m that brings one coefficient
// within the tolerance of an integer.
#ifndef TORNAL_ENGINE_MULTIPLIER_SEARCH_H_
#define TORNAL_ENGINE_MULTIPLIER_SEARCH_H_

#include <cstdint>

namespace tornal {

// Largest multiplier tried for a single coefficient.
constexpr std::int32_t kMultiplierLimit = 1000000;

// The result of the plain search: for m = 1, 2, ..., kMultiplierLimit, with mc the product
// m·c rounded to long double, 0 as soon as |mc| > 2147483647, m as soon as
// |mc - Round(mc)| < kIntegerTolerance; 0 when no m qualified. c = 0 gives 1.
std::int32_t SmallestMultiplier(long double c);

}  // namespace tornal

#endif  // TORNAL_ENGINE_MULTIPLIER_SEARCH_H_
