// Exact numbers beside the 80-bit values they round to: whether a value was read exactly, and
// the text the isolation module takes.
#ifndef TORNAL_EXACT_EXACT_TEXT_H_
#define TORNAL_EXACT_EXACT_TEXT_H_

#include <string>

#include "exact/exact_number.h"

namespace tornal {

// The finite long double as the rational it is. Requires: value finite.
ExactNumber ExactNumberOf(long double value);

bool SameValue(const ExactNumber& a, const ExactNumber& b);

// "p/q" in decimal, or "p" for an integer.
std::string RationalText(const ExactNumber& value);

}  // namespace tornal

#endif  // TORNAL_EXACT_EXACT_TEXT_H_
