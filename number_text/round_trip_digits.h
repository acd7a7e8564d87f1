// The batch's values: decimal text that reads back as the exact long double it was written for.
#ifndef TORNAL_NUMBER_TEXT_ROUND_TRIP_DIGITS_H_
#define TORNAL_NUMBER_TEXT_ROUND_TRIP_DIGITS_H_

#include <cstddef>

namespace tornal {

// Room for the longest text FormatRoundTripDigits writes, "-1.23456789012345678901e-4951"
// and a NUL, and for the whole words it stores past them.
constexpr std::size_t kRoundTripCapacity = 40;

// The value correctly rounded to 21 significant digits, enough for any long double to read
// back as itself (by strtold or ParseReal), with the trailing zeros of those digits dropped,
// so a value with an exact decimal of at most 21 digits comes out in its shortest exact form:
// "3", "0.5", "-2", "0.0009765625". Fixed point when the leading digit's power of ten is from
// -4 to 20, otherwise one digit before the point and an exponent: "1.5e-30", "-2.5e300". The
// sign bit decides the minus sign, so a negative zero is "-0". Never a '+', never inf or nan:
// the text is a JSON number. Writes a NUL and returns the length before it.
// Requires: value finite; out holds kRoundTripCapacity characters.
std::size_t FormatRoundTripDigits(long double value, char* out);

// FormatRoundTripDigits and RoundTripDigitsError of the same value, from one rounding.
struct RoundTripText {
  std::size_t length;
  long double error;
};
// By reference: the value is taken apart where it lies, not stored again first and read back
// in pieces, which stalls the reads.
RoundTripText WriteRoundTripDigits(const long double& value, char* out);

// An upper bound on |the number FormatRoundTripDigits writes for value - value|: 0 when the
// text is exact, else 5e-21·|value| and a little more, at least half a unit of the 21st digit.
// A disc around written values holds the disc of radius r around re + i·im when its radius is
// at least r + RoundTripDigitsError(re) + RoundTripDigitsError(im), the sum rounded upward.
// By reference, as WriteRoundTripDigits. Requires: value finite.
long double RoundTripDigitsError(const long double& value);

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_ROUND_TRIP_DIGITS_H_
