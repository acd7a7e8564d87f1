#include "number_text/numbers.h"

#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "number_text/c_locale.h"

namespace tornal {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsSign(char c) { return c == '+' || c == '-'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

std::size_t SkipHexDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsHexDigit(text[i])) ++i;
  return i;
}

// The end of an exponent that starts at text[i] with one of the two letters, or i when
// no complete exponent stands there.
std::size_t SkipExponent(std::string_view text, std::size_t i, char lower, char upper) {
  if (i == text.size() || (text[i] != lower && text[i] != upper)) return i;
  std::size_t j = i + 1;
  if (j < text.size() && IsSign(text[j])) ++j;
  const std::size_t end = SkipDigits(text, j);
  return end == j ? i : end;
}

std::size_t DecimalLength(std::string_view text) {
  std::size_t i = SkipDigits(text, 0);
  std::size_t digits = i;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionStart = ++i;
    i = SkipDigits(text, i);
    digits += i - fractionStart;
  }
  return digits == 0 ? 0 : SkipExponent(text, i, 'e', 'E');
}

bool StartsHexadecimal(std::string_view text) {
  if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
  return IsHexDigit(text[2]) || (text[2] == '.' && text.size() > 3 && IsHexDigit(text[3]));
}

std::size_t HexadecimalLength(std::string_view text) {
  std::size_t i = SkipHexDigits(text, 2);
  if (i < text.size() && text[i] == '.') i = SkipHexDigits(text, i + 1);
  return SkipExponent(text, i, 'p', 'P');
}

// An optional sign and at most this many digits: below 2^64, so the 64-bit significand holds
// the value exactly and no decimal conversion is needed.
constexpr std::size_t kExactIntegerDigits = 19;

std::optional<long double> ExactInteger(std::string_view text) {
  const std::size_t start = !text.empty() && IsSign(text[0]) ? 1 : 0;
  const std::size_t digits = text.size() - start;
  if (digits == 0 || digits > kExactIntegerDigits) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  const long double value = static_cast<long double>(magnitude);
  return text[0] == '-' ? -value : value;
}

// Numbers up to this long, as the batch writes them, are copied without allocating.
constexpr std::size_t kShortNumberLength = 64;

}  // namespace

std::size_t NumberLength(std::string_view text, NumberForms forms) {
  if (forms == NumberForms::kDecimalOrHexadecimal && StartsHexadecimal(text)) {
    return HexadecimalLength(text);
  }
  return DecimalLength(text);
}

std::optional<long double> ParseReal(std::string_view text, NumberForms forms) {
  if (const std::optional<long double> integer = ExactInteger(text)) return integer;
  const std::size_t start = !text.empty() && IsSign(text[0]) ? 1 : 0;
  const std::string_view body = text.substr(start);
  if (body.empty() || NumberLength(body, forms) != body.size()) {
    return std::nullopt;
  }
  // The C library needs the text NUL-terminated: on the stack where it is short.
  char shortCopy[kShortNumberLength + 1];
  std::string longCopy;
  const char* terminated = shortCopy;
  if (text.size() <= kShortNumberLength) {
    std::memcpy(shortCopy, text.data(), text.size());
    shortCopy[text.size()] = '\0';
  } else {
    longCopy.assign(text);
    terminated = longCopy.c_str();
  }
  char* end = nullptr;
  const long double parsed = strtold_l(terminated, &end, CLocale());
  if (end != terminated + text.size() || std::isinf(parsed)) return std::nullopt;
  return parsed;
}

std::optional<long double> ParseReal(const std::string& text) {
  return ParseReal(text, NumberForms::kDecimal);
}

}  // namespace tornal
