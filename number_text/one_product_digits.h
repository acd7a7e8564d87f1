// The digits of the magnitudes the batch writes most, m·2^k with 10^p·2^k·m rounded for a
// power p whose 5^p fits a word: one 64-bit product, inline so that the digits stay in
// registers up to their layout.
#ifndef TORNAL_NUMBER_TEXT_ONE_PRODUCT_DIGITS_H_
#define TORNAL_NUMBER_TEXT_ONE_PRODUCT_DIGITS_H_

#include <climits>
#include <cstdint>

#include "number_text/binary_parts.h"
#include "number_text/decimal_digits.h"
#include "number_text/digit_words.h"
#include "number_text/eight_digits.h"
#include "number_text/exact_rounding.h"
#include "number_text/powers_of_ten.h"
#include "number_text/uint128.h"

namespace tornal {

// floor(n·log10(2)) for |n| below 1600: 78913 / 2^18 is log10(2) to within 2^-24.
inline int FloorLog10OfPowerOfTwo(int n) {
  const int scaled = n * 78913;
  return scaled >= 0 ? scaled / (1 << 18) : -((-scaled + (1 << 18) - 1) / (1 << 18));
}

// The count lowest digits of value, leading zeros included, in words: blocks of eight, the
// first cut to its last digits, joined by shifts. 10^16 = 2^16·5^16, so the quotient by it is
// that of value >> 16 by 5^16, which fits in 64 bits.
// Requires: value < 10^count; 1 <= count <= 21.
inline DigitWords DigitWordsFrom(Uint128 value, int count) {
  constexpr int kBlockDigits = 8;
  constexpr std::uint64_t kTenToThe8 = PowerOfTen64(kBlockDigits);
  constexpr std::uint64_t kTenToThe16 = PowerOfTen64(2 * kBlockDigits);
  constexpr std::uint64_t kFiveToThe16 = kTenToThe16 >> 16;
  const auto lastOf = [](std::uint64_t block, int kept) {
    return block >> (CHAR_BIT * (kBlockDigits - kept));
  };
  const auto eight = [](std::uint64_t v) { return EightDigits(static_cast<std::uint32_t>(v)); };
  if (count > 2 * kBlockDigits) {
    const std::uint64_t high = static_cast<std::uint64_t>(value >> 16) / kFiveToThe16;
    const std::uint64_t low = static_cast<std::uint64_t>(value) - high * kTenToThe16;
    // 1 to 5 leading digits, so every shift below is within a word.
    const int top = CHAR_BIT * (count - 2 * kBlockDigits);
    const std::uint64_t first = lastOf(eight(high), count - 2 * kBlockDigits);
    const std::uint64_t middle = eight(low / kTenToThe8);
    const std::uint64_t last = eight(low % kTenToThe8);
    return {{first | middle << top, middle >> (64 - top) | last << top, last >> (64 - top)}};
  }
  const std::uint64_t low = static_cast<std::uint64_t>(value);
  if (count == 2 * kBlockDigits) return {{eight(low / kTenToThe8), eight(low % kTenToThe8), 0}};
  if (count > kBlockDigits) {
    const int top = CHAR_BIT * (count - kBlockDigits);
    const std::uint64_t first = lastOf(eight(low / kTenToThe8), count - kBlockDigits);
    const std::uint64_t last = eight(low % kTenToThe8);
    return {{first | last << top, last >> (64 - top), 0}};
  }
  // The radii's two digits.
  if (count == 2) return {{DigitPair(static_cast<std::uint32_t>(low)), 0, 0}};
  return {{lastOf(eight(low), count), 0, 0}};
}

// The digits of a power of ten too many, and the power one down, where they round past it.
struct DigitsValue {
  Uint128 value;  // below 10^count
  RoundedDigits rounded;
};

inline DigitsValue Settled(Uint128 value, int exponent, bool exact, int count) {
  if (value == PowerOfTen(count)) return {PowerOfTen(count - 1), {exponent + 1, exact}};
  return {value, {exponent, exact}};
}

// The powers p for which 5^p < 2^64: m·10^p·2^k is then m·5^p, one 64-bit product, times
// 2^(k + p), and the product stays below 2^127.
constexpr int kMostFivesInAWord = 27;

constexpr std::uint64_t FiveToThe(int p) { return p == 0 ? 1 : 5 * FiveToThe(p - 1); }

inline constexpr std::uint64_t kFivesInAWord[] = {
    FiveToThe(0),  FiveToThe(1),  FiveToThe(2),  FiveToThe(3),  FiveToThe(4),  FiveToThe(5),
    FiveToThe(6),  FiveToThe(7),  FiveToThe(8),  FiveToThe(9),  FiveToThe(10), FiveToThe(11),
    FiveToThe(12), FiveToThe(13), FiveToThe(14), FiveToThe(15), FiveToThe(16), FiveToThe(17),
    FiveToThe(18), FiveToThe(19), FiveToThe(20), FiveToThe(21), FiveToThe(22), FiveToThe(23),
    FiveToThe(24), FiveToThe(25), FiveToThe(26), FiveToThe(27)};

// The count digits of m·2^k (m >= 2^63) rounded as asked, where count - 1 - E, or the power
// above it, is from 1 to kMostFivesInAWord: nearly every value the batch writes, with one
// product and a second one only where the estimate of E is one short. False elsewhere.
inline bool RoundByOneProduct(std::uint64_t m, int k, int count, DigitRounding rounding,
                              DigitsValue& result) {
  int exponent = FloorLog10OfPowerOfTwo(k + (kSignificandBits - 1));
  int p = count - 1 - exponent;
  if (p < 1 || p > kMostFivesInAWord) return false;
  Uint128 product = static_cast<Uint128>(m) * kFivesInAWord[p];
  // The digits are product·2^-shift, below 2·10^count either way, so a shift left loses
  // nothing and one right leaves at least one bit.
  int shift = -(k + p);
  const auto truncated = [&product, &shift] {
    return shift > 0 ? product >> shift : product << -shift;
  };
  if (truncated() >= PowerOfTen(count)) {
    ++exponent;
    product = static_cast<Uint128>(m) * kFivesInAWord[--p];
    ++shift;
  }
  if (shift <= 0) {
    result = {product << -shift, {exponent, true}};
    return true;
  }
  const Uint128 cut = product & ((static_cast<Uint128>(1) << shift) - 1);
  result = Settled(ShiftRightRounded(product, shift, rounding), exponent, cut == 0, count);
  return true;
}

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_ONE_PRODUCT_DIGITS_H_
