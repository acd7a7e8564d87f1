// Fixed point with ten decimals, the text of the results table's numbers, without the C
// library's multi-precision path for the values a table meets.
#ifndef TORNAL_NUMBER_TEXT_TEN_DECIMALS_H_
#define TORNAL_NUMBER_TEXT_TEN_DECIMALS_H_

#include <cstddef>

namespace tornal {

// Capacity of the buffer FormatTenDecimals writes into: the widest finite value (-LDBL_MAX, a
// sign, 4933 integer digits, a point and ten decimals) and a NUL.
constexpr std::size_t kTenDecimalsCapacity = 1 + 4933 + 1 + 10 + 1;

// Writes exactly what snprintf(out, kTenDecimalsCapacity, "%.10Lf", value) writes in the "C"
// locale, NUL included, and returns its length: the exact binary value rounded to ten decimals,
// halfway cases to even, a minus sign whenever the sign bit is set (-0.0000000000 included).
// Magnitudes below 2^128 are done in integer arithmetic; larger ones, infinities and NaNs are
// left to the C library. Never allocates; the decimal point is '.' whatever the locale.
// Requires: out holds kTenDecimalsCapacity characters.
std::size_t FormatTenDecimals(long double value, char* out);

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_TEN_DECIMALS_H_
