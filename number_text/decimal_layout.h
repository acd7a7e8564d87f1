// The layout of the batch's numbers from their significant digits.
#ifndef TORNAL_NUMBER_TEXT_DECIMAL_LAYOUT_H_
#define TORNAL_NUMBER_TEXT_DECIMAL_LAYOUT_H_

#include <cstddef>

namespace tornal {

// The number (negative ? -1 : 1) × 0.d1d2...dn × 10^(exponent + 1), d1 its leading digit at
// the power exponent, in fixed point when exponent is from -4 to 20 ("0.00012", "300",
// "2.5"), otherwise as "d1.d2...dne<exponent>" ("1.5e-30", "2e300"), with no '+' anywhere.
// Writes a NUL and returns the length before it.
// Requires: 1 <= count <= 21, digits[0] and digits[count - 1] not '0', -99999 < exponent <
// 99999; out holds 32 characters.
std::size_t LayOutDecimal(bool negative, const char* digits, int count, int exponent, char* out);

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_DECIMAL_LAYOUT_H_
