// The one reader for typed numbers.
#ifndef TORNAL_NUMBER_TEXT_NUMBERS_H_
#define TORNAL_NUMBER_TEXT_NUMBERS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tornal {

// No number needs this many characters: longer text is refused unread to its end.
constexpr std::size_t kMaxNumberLength = 4096;

// A decimal number as typed: an optional sign, digits with an optional fraction (".5" and
// "5." count), an optional exponent. Rejects everything else (inf, nan, hexadecimal, "2,5",
// trailing characters) and values too large for long double; values too small round to a
// subnormal or zero. The decimal point is always '.', whatever the locale.
std::optional<long double> ParseReal(const std::string& text);

// The notations a front end reads: hexadecimal only where it asks for it.
enum class NumberForms {
  kDecimal,                // as ParseReal above, the dialogue's
  kDecimalOrHexadecimal,   // also C99 hexadecimal constants: 0x1.8p+3, -0X1P-16445, 0x10
};

// As ParseReal, in the given forms. A hexadecimal constant is "0x" or "0X", hexadecimal digits
// with an optional point (at least one digit), and an optional binary exponent "p" or "P" with
// an optional sign and decimal digits; it is rounded once to nearest, ties to even, so every
// long double has an exact hexadecimal text. Too large is not a number; too small rounds to a
// subnormal or zero.
std::optional<long double> ParseReal(std::string_view text, NumberForms forms);

// The length of the longest number without a sign at the start of text, 0 if none, so that
// a number can be read where other text follows it, as in "2x", "1e-3x" or "0x1p3x". "0x" or
// "0X" starts a hexadecimal constant (when forms has them) only when a hexadecimal digit, or a
// point and a hexadecimal digit, follows; otherwise the number is the "0" before the "x". An
// exponent without digits is not part of the number: "1e" and "0x1p" give the length of "1"
// and "0x1". What the length covers ParseReal reads, unless its value is out of range.
std::size_t NumberLength(std::string_view text, NumberForms forms);

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_NUMBERS_H_
