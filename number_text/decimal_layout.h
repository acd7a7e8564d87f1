// The layout of the batch's numbers from their significant digits: fixed point while its zeros
// stay few, an exponent beyond. The digits are moved into place as words, shifted and merged
// with the point or the leading zeros in registers, then stored whole: no copy of a length
// known only at run time. Inline, so that the digits reach it in registers.
#ifndef TORNAL_NUMBER_TEXT_DECIMAL_LAYOUT_H_
#define TORNAL_NUMBER_TEXT_DECIMAL_LAYOUT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "number_text/digit_words.h"
#include "number_text/eight_digits.h"

namespace tornal {

// What LayOutDecimal may store to, past the text it writes: whole words, a sign before them.
constexpr std::size_t kLayoutStoreBytes = 1 + 4 * kDigitWordBytes;

namespace layout_detail {

// The range of powers of the leading digit written in fixed point: no more than three zeros
// after the point before the digits, and no zeros before it that the digits do not give.
inline constexpr int kLowestFixedExponent = -4;
inline constexpr int kHighestFixedExponent = 20;

inline void Store(std::uint64_t word, char* at) { std::memcpy(at, &word, sizeof word); }

// The digits with a point before the one at index point (0 to 21): point digits, '.', the
// rest. Digits past count are '0' here, so an integer part longer than the digits is filled.
// Only the words the text reaches are stored: one for a radius.
inline void PutWithPoint(const DigitWords& digits, int count, int point, char* at) {
  constexpr std::uint64_t kPoints = EveryByte('.');
  const int words = ((count > point ? count : point) + kDigitWordBytes) / kDigitWordBytes;
  std::uint64_t previous = 0;
  for (int i = 0; i < words; ++i) {
    const std::uint64_t word = digits.word[i];
    // The same digits one place further on, for the bytes after the point.
    const std::uint64_t moved = word << 8 | previous >> 56;
    previous = word;
    const int before = point - i * kDigitWordBytes;
    const std::uint64_t head = LowBytes(before);
    const std::uint64_t pointByte = LowBytes(before + 1) & ~head;
    Store((word & head) | (moved & ~head & ~pointByte) | (kPoints & pointByte),
          at + i * kDigitWordBytes);
  }
}

// "0." and zeros up to the first digit, then the digits. Requires: 2 <= lead <= 5.
inline void PutAfterZeros(const DigitWords& digits, int lead, char* at) {
  static constexpr char kLead[kDigitWordBytes] = {'0', '.', '0', '0', '0', '0', '0', '0'};
  std::uint64_t prefix;
  std::memcpy(&prefix, kLead, sizeof prefix);
  const int up = 8 * lead;
  const std::uint64_t* word = digits.word;
  Store((prefix & LowBytes(lead)) | word[0] << up, at);
  Store(word[1] << up | word[0] >> (64 - up), at + kDigitWordBytes);
  Store(word[2] << up | word[1] >> (64 - up), at + 2 * kDigitWordBytes);
  Store(word[2] >> (64 - up), at + 3 * kDigitWordBytes);
}

// The exponent as "%d" writes it, then a NUL. Requires: |exponent| < 99999.
inline char* PutExponent(int exponent, char* at) {
  if (exponent < 0) *at++ = '-';
  unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  if (magnitude >= 10000) {
    *at++ = static_cast<char>('0' + magnitude / 10000);
    magnitude %= 10000;
    WriteTwoDigits(magnitude / 100, at);
    WriteTwoDigits(magnitude % 100, at + 2);
    at += 4;
  } else if (magnitude >= 1000) {
    WriteTwoDigits(magnitude / 100, at);
    WriteTwoDigits(magnitude % 100, at + 2);
    at += 4;
  } else if (magnitude >= 100) {
    *at = static_cast<char>('0' + magnitude / 100);
    WriteTwoDigits(magnitude % 100, at + 1);
    at += 3;
  } else if (magnitude >= 10) {
    WriteTwoDigits(magnitude, at);
    at += 2;
  } else {
    *at++ = static_cast<char>('0' + magnitude);
  }
  *at = '\0';
  return at;
}

}  // namespace layout_detail

// The number (negative ? -1 : 1) × 0.d1d2...dn × 10^(exponent + 1), d1 its leading digit at
// the power exponent, in fixed point when exponent is from -4 to 20 ("0.00012", "300",
// "2.5"), otherwise as "d1.d2...dne<exponent>" ("1.5e-30", "2e300"), with no '+' anywhere.
// Writes a NUL and returns the length before it.
// Requires: 1 <= count <= 21, the first and the count-th digit not '0', -99999 < exponent <
// 99999; out holds kLayoutStoreBytes characters.
inline std::size_t LayOutDecimal(bool negative, const DigitWords& digits, int count, int exponent,
                                 char* out) {
  char* const at = out + (negative ? 1 : 0);
  out[0] = '-';
  DigitWords filled = digits;
  for (int i = 0; i < kDigitWordCount; ++i) {
    filled.word[i] |= EveryByte('0') & ~LowBytes(count - i * kDigitWordBytes);
  }
  if (exponent < layout_detail::kLowestFixedExponent ||
      exponent > layout_detail::kHighestFixedExponent) {
    layout_detail::PutWithPoint(filled, count, 1, at);
    const int length = count > 1 ? count + 1 : 1;
    at[length] = 'e';
    return static_cast<std::size_t>(layout_detail::PutExponent(exponent, at + length + 1) - out);
  }
  int length;
  if (exponent < 0) {
    const int lead = 1 - exponent;
    layout_detail::PutAfterZeros(filled, lead, at);
    length = lead + count;
  } else {
    const int integerDigits = exponent + 1;
    layout_detail::PutWithPoint(filled, count, integerDigits, at);
    length = count > integerDigits ? count + 1 : integerDigits;
  }
  at[length] = '\0';
  return static_cast<std::size_t>(at + length - out);
}

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_DECIMAL_LAYOUT_H_
