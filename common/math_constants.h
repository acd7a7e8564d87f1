// Mathematical constants every layer rounds the same way.
#ifndef TORNAL_COMMON_MATH_CONSTANTS_H_
#define TORNAL_COMMON_MATH_CONSTANTS_H_

namespace tornal {

// 2π rounded to the nearest 80-bit value.
constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;

}  // namespace tornal

#endif  // TORNAL_COMMON_MATH_CONSTANTS_H_
