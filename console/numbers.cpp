/*
 * Turns typed text into coefficients and degrees, and results into table fields. ParseReal takes
 * short integers through exact 64-bit arithmetic; other text must pass IsDecimalNumber before
 * strtold_l converts it, because strtold_l alone would also accept leading blanks, hexadecimal,
 * inf and nan. ParseDegree shares only the digit scan. AppendField returns the end of what it
 * wrote, so calls can be chained along one row.
 */
#include "console/numbers.h"

#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "console/c_locale.h"
#include "engine/engine.h"

namespace tornal {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(const std::string& text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

bool IsDecimalNumber(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integerStart = i;
  i = SkipDigits(text, i);
  std::size_t digits = i - integerStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionStart = ++i;
    i = SkipDigits(text, i);
    digits += i - fractionStart;
  }
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." or a lone
  // sign fails.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    i = SkipDigits(text, i);
    if (i == exponentStart) return false;
  }
  return i == text.size();
}

// An optional sign and at most this many digits: below 2^64, so the 64-bit significand holds
// the value exactly and no decimal conversion is needed.
constexpr std::size_t kExactIntegerDigits = 19;

std::optional<long double> ExactInteger(const std::string& text) {
  const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const std::size_t digits = text.size() - start;
  // Leading zeros count towards the limit, so a longer but small integer takes the general path.
  if (digits == 0 || digits > kExactIntegerDigits) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  const long double value = static_cast<long double>(magnitude);
  // Negated after the conversion, so "-0" gives a negative zero, which the unsigned magnitude
  // could not hold.
  return text[0] == '-' ? -value : value;
}

}  // namespace

std::optional<long double> ParseReal(const std::string& text) {
  if (const std::optional<long double> integer = ExactInteger(text)) return integer;
  if (!IsDecimalNumber(text)) return std::nullopt;
  char* end = nullptr;
  const long double parsed = strtold_l(text.c_str(), &end, CLocale());
  // Overflow shows as an infinity, as with "1e5000"; an underflowed value is finite and passes.
  if (end != text.c_str() + text.size() || std::isinf(parsed)) return std::nullopt;
  return parsed;
}

DegreeText ParseDegree(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size() || SkipDigits(text, i) != text.size()) {
    return {DegreeKind::kNotInteger, 0};
  }
  while (i + 1 < text.size() && text[i] == '0') ++i;
  // Two significant digits hold every valid degree; more mean a value far outside the range.
  if (text.size() - i > 2) return {DegreeKind::kOutOfRange, 0};
  // The zero skipping stops before the last digit, so one or two digits remain: "-007" arrives as
  // "7", "000" as "0".
  int value = 0;
  for (; i < text.size(); ++i) value = value * 10 + (text[i] - '0');
  // "-0" is a valid degree 0, while "-3" and "31" are out of range.
  if ((negative && value != 0) || value > kMaxDegree) return {DegreeKind::kOutOfRange, 0};
  return {DegreeKind::kValid, value};
}

char* AppendField(char* at, long double value) {
  char text[kTenDecimalsCapacity];
  const std::size_t size = FormatTenDecimals(value, text);
  // "1.5000000000" has 12 characters and gets 8 blanks; a 20-character number gets one and takes
  // 21 columns.
  const std::size_t blanks = size < kFieldWidth ? kFieldWidth - size : 1;
  std::memset(at, ' ', blanks);
  std::memcpy(at + blanks, text, size);
  return at + blanks + size;
}

}  // namespace tornal
