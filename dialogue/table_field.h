// A number as the results table writes it.
#ifndef TORNAL_DIALOGUE_TABLE_FIELD_H_
#define TORNAL_DIALOGUE_TABLE_FIELD_H_

#include <cstddef>

#include "number_text/ten_decimals.h"

namespace tornal {

// Columns of a number in the results table.
constexpr std::size_t kFieldWidth = 20;

// Characters AppendField may write: one blank and the widest number.
constexpr std::size_t kFieldCapacity = 1 + kTenDecimalsCapacity;

// Fixed point with 10 decimals, right-aligned in kFieldWidth columns. A number of
// kFieldWidth characters or more comes after one blank instead, so that it never runs into
// the field before it. The sign bit decides the minus sign, so a negative zero prints as
// -0.0000000000. Every digit of the binary value's exact decimal expansion is spelled out.
// Writes no NUL and returns the end of what it wrote. Requires: kFieldCapacity characters at at.
char* AppendField(char* at, long double value);

}  // namespace tornal

#endif  // TORNAL_DIALOGUE_TABLE_FIELD_H_
