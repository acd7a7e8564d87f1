// The C library's decimals, for the values the integer paths of the writers leave to it: it
// rounds the exact binary value too, in the current rounding mode, and here always in the "C"
// locale.
#ifndef TORNAL_NUMBER_TEXT_C_LIBRARY_DECIMAL_H_
#define TORNAL_NUMBER_TEXT_C_LIBRARY_DECIMAL_H_

#include <cstddef>

#include "number_text/exact_rounding.h"

namespace tornal {

// What snprintf(out, capacity, "%.*Lf", decimals, value) writes, and its length.
std::size_t CLibraryFixedPoint(long double value, int decimals, char* out, std::size_t capacity);

// The count significant digits of magnitude as "%.*Le" rounds them, into digits (no NUL), and
// the power of ten of the first. Requires: magnitude finite and above zero; 1 <= count <= 21.
int CLibraryDigits(long double magnitude, int count, DigitRounding rounding, char* digits);

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_C_LIBRARY_DECIMAL_H_
