// The batch's inclusion radii: two significant digits, rounded up so the disc written holds
// the disc proven.
#ifndef TORNAL_NUMBER_TEXT_RADIUS_DIGITS_H_
#define TORNAL_NUMBER_TEXT_RADIUS_DIGITS_H_

#include <cstddef>

namespace tornal {

// Room for the longest text FormatRadiusDigits writes, "9.9e-4951", "1.2e4932" or fixed point,
// and a NUL, and for the whole words it stores past them.
constexpr std::size_t kRadiusCapacity = 40;

// The smallest number of at most two significant digits that is at least radius, trailing
// zeros dropped, in the layout of FormatRoundTripDigits: "2.2e-19", "0.5", "3", "0.00012",
// "1e-300"; "0" for a zero of either sign. An infinite radius has no text here: the caller
// writes it as its format wants. Writes a NUL and returns the length before it.
// Requires: radius finite and not below zero; out holds kRadiusCapacity characters.
// By reference, as WriteRoundTripDigits.
std::size_t FormatRadiusDigits(const long double& radius, char* out);

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_RADIUS_DIGITS_H_
