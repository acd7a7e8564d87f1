// Numbers in and out: the one reader for typed numbers and the one writer for the fields of
// the results table.
#ifndef TORNAL_CONSOLE_NUMBERS_H_
#define TORNAL_CONSOLE_NUMBERS_H_

#include <cstddef>
#include <optional>
#include <string>

#include "console/ten_decimals.h"

namespace tornal {

// A decimal number as typed: an optional sign, digits with an optional fraction (".5" and
// "5." count), an optional exponent. Rejects everything else (inf, nan, hexadecimal, "2,5",
// trailing characters) and values too large for long double; values too small round to a
// subnormal or zero. The decimal point is always '.', whatever the locale.
std::optional<long double> ParseReal(const std::string& text);

enum class DegreeKind {
  kValid,       // an integer from 0 to 30
  kOutOfRange,  // an integer, however long, outside 0..30
  kNotInteger,  // anything but an optional sign followed by digits
};

struct DegreeText {
  DegreeKind kind;
  int value;  // meaningful for kValid only
};

DegreeText ParseDegree(const std::string& text);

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

#endif  // TORNAL_CONSOLE_NUMBERS_H_
