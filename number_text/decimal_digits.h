// The leading decimal digits of a long double, rounded exactly: in integer arithmetic for the
// magnitudes the batch writes most, by the C library for the rest.
#ifndef TORNAL_NUMBER_TEXT_DECIMAL_DIGITS_H_
#define TORNAL_NUMBER_TEXT_DECIMAL_DIGITS_H_

#include <optional>

#include "number_text/binary_parts.h"
#include "number_text/digit_words.h"
#include "number_text/exact_rounding.h"

namespace tornal {

// What the rounding of the digits found besides the digits themselves.
struct RoundedDigits {
  int exponent;  // the power of ten of the first digit
  bool exact;    // the digits are the magnitude itself: nothing was rounded off
};

// The most digits asked for at once: 64 bits need 21 to come back from decimal.
constexpr int kMostSignificantDigits = 21;

// The count significant digits of magnitude, rounded once as asked, into digits (no NUL);
// nothing when magnitude is subnormal or its digits are not within the powers done here (from
// 10^-44 up to 2^70 for 21 digits, from 10^-63 up to 100 for 2).
// Requires: magnitude finite and above zero; 1 <= count <= 21; digits holds count characters.
std::optional<RoundedDigits> RoundDecimalDigits(long double magnitude, int count,
                                                DigitRounding rounding, char* digits);

// The same digits for every magnitude, those outside the powers done here from the C library.
RoundedDigits SignificantDigits(long double magnitude, int count, DigitRounding rounding,
                                DigitWords& digits);
// As above where the caller has taken magnitude apart already (the sign of parts is not read):
// a value just stored and read back in pieces stalls the load, so it is taken apart once.
RoundedDigits SignificantDigits(long double magnitude, const BinaryParts& parts, int count,
                                DigitRounding rounding, DigitWords& digits);

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_DECIMAL_DIGITS_H_
