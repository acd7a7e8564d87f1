// Whether a binary value is exactly a short decimal, for the writers that must know when
// their digits are the value itself.
#ifndef TORNAL_NUMBER_TEXT_SHORT_DECIMAL_H_
#define TORNAL_NUMBER_TEXT_SHORT_DECIMAL_H_

#include "number_text/binary_parts.h"

namespace tornal {

// Whether the exact decimal expansion of value has at most digits significant digits (a zero
// has none). Requires: value finite; 1 <= digits <= 21.
bool HasShortDecimal(long double value, int digits);
// As above for a value the caller has taken apart already.
bool HasShortDecimal(const BinaryParts& parts, int digits);

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_SHORT_DECIMAL_H_
