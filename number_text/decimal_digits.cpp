// magnitude = m·2^k with a 64-bit m; its digits at the power E are m·10^p·2^k rounded to an
// integer, p = count - 1 - E. m·10^p is exact in five 64-bit limbs for p up to
// kMaxPowerOfTen, and the shift by k keeps the bits that decide the rounding. E is
// floor(log10(magnitude)), found from the binary exponent up to one, and corrected when the
// digits come out one too many or one too few. The powers whose 5^p fits a word take one
// product instead (one_product_digits.h): the many limbs are for the rest.
#include "number_text/decimal_digits.h"

#include <cstdint>
#include <cstring>

#include "number_text/binary_parts.h"
#include "number_text/c_library_decimal.h"
#include "number_text/one_product_digits.h"
#include "number_text/powers_of_ten.h"
#include "number_text/short_decimal.h"
#include "number_text/uint128.h"

namespace tornal {
namespace {

constexpr int kProductLimbs = kPowerOfTenLimbs + 1;
// 10^21 times 2^6, the largest shift left, stays far below 2^128.
constexpr int kMaxShiftLeft = 6;

// Only limb[0..limbs) are written: the limbs above are zeros, read as such.
struct Product {
  std::uint64_t limb[kProductLimbs];
  int limbs;

  // Whether any bit below position i is set.
  bool AnyBelow(int i) const {
    for (int l = 0; l < i / kLimbBits; ++l) {
      if (limb[l] != 0) return true;
    }
    const int rest = i % kLimbBits;
    return rest > 0 && (limb[i / kLimbBits] & ((std::uint64_t{1} << rest) - 1)) != 0;
  }

  // The bits from position i up, as an integer. Requires: they are below 2^128.
  Uint128 From(int i) const {
    const int word = i / kLimbBits;
    const int bit = i % kLimbBits;
    const std::uint64_t next = word + 1 < limbs ? limb[word + 1] : 0;
    const Uint128 low = static_cast<Uint128>(next) << kLimbBits | limb[word];
    if (bit == 0) return low;
    const std::uint64_t third = word + 2 < limbs ? limb[word + 2] : 0;
    return low >> bit | static_cast<Uint128>(third) << (2 * kLimbBits - bit);
  }
};

// The limbs 10^p takes: 10^19 < 2^64, 10^38 < 2^128 and 10^57 < 2^192, so the powers the
// batch writes most need two and the limbs above them are zeros not worth multiplying.
int PowerOfTenLimbsUsed(int p) { return p <= 19 ? 1 : p <= 38 ? 2 : p <= 57 ? 3 : 4; }

Product Multiply(std::uint64_t m, int p) {
  // Not cleared: a store loop over the five limbs costs more than the product.
  Product product;
  const int used = PowerOfTenLimbsUsed(p);
  product.limbs = used + 1;
  Uint128 carry = 0;
  for (int i = 0; i < used; ++i) {
    const Uint128 term = static_cast<Uint128>(m) * kPowersOfTen.limb[p][i] + carry;
    product.limb[i] = static_cast<std::uint64_t>(term);
    carry = term >> kLimbBits;
  }
  product.limb[used] = static_cast<std::uint64_t>(carry);
  return product;
}

// m·10^p·2^k truncated, and rounded as asked. It is below 10^22 < 2^74 (the digits of one
// power too many at most), so its bits with the 53 below them fit in 128; the bits further down
// count only through whether any is set, and folded into the lowest bit of those 53 they round
// the same.
struct Scaled {
  Uint128 truncated;
  Uint128 rounded;
  bool exact;  // no bit was cut off
};

Scaled Scale(std::uint64_t m, int p, int k, DigitRounding rounding) {
  constexpr int kWindowExtraBits = 53;
  const Product product = Multiply(m, p);
  if (k >= 0) {
    const Uint128 whole = product.From(0) << k;
    return {whole, whole, true};
  }
  const int shift = -k;
  if (shift <= kWindowExtraBits) {
    const Uint128 whole = product.From(0);
    const Uint128 cut = whole & ((static_cast<Uint128>(1) << shift) - 1);
    return {whole >> shift, ShiftRightRounded(whole, shift, rounding), cut == 0};
  }
  const int windowStart = shift - kWindowExtraBits;
  const Uint128 window = product.From(windowStart) | (product.AnyBelow(windowStart) ? 1 : 0);
  const Uint128 cut = window & ((static_cast<Uint128>(1) << kWindowExtraBits) - 1);
  return {window >> kWindowExtraBits, ShiftRightRounded(window, kWindowExtraBits, rounding),
          cut == 0};
}

// RoundDecimalDigits for m·2^k, m >= 2^63, its digits in result: false where they are not
// within the powers done here.
bool RoundSignificand(std::uint64_t m, int k, int count, DigitRounding rounding,
                      DigitsValue& result) {
  if (RoundByOneProduct(m, k, count, rounding, result)) return true;
  const Uint128 beyond = PowerOfTen(count);
  // 2^(k + 63) <= magnitude: the estimate is the power or one below it, at most one correction.
  int exponent = FloorLog10OfPowerOfTwo(k + (kSignificandBits - 1));
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int p = count - 1 - exponent;
    if (p < 0 || p > kMaxPowerOfTen || k > kMaxShiftLeft) return false;
    const Scaled scaled = Scale(m, p, k, rounding);
    if (scaled.truncated >= beyond) {
      ++exponent;
      continue;
    }
    result = Settled(scaled.rounded, exponent, scaled.exact, count);
    return true;
  }
  return false;
}

}  // namespace

std::optional<RoundedDigits> RoundDecimalDigits(long double magnitude, int count,
                                                DigitRounding rounding, char* digits) {
  const BinaryParts parts = PartsOf(magnitude);
  DigitsValue result{};
  if (!parts.normal ||
      !RoundSignificand(parts.significand, parts.exponent, count, rounding, result)) {
    return std::nullopt;
  }
  const DigitWords words = DigitWordsFrom(result.value, count);
  std::memcpy(digits, words.word, static_cast<std::size_t>(count));
  return result.rounded;
}

RoundedDigits SignificantDigits(long double magnitude, int count, DigitRounding rounding,
                                DigitWords& digits) {
  return SignificantDigits(magnitude, PartsOf(magnitude), count, rounding, digits);
}

RoundedDigits SignificantDigits(long double magnitude, const BinaryParts& parts, int count,
                                DigitRounding rounding, DigitWords& digits) {
  DigitsValue result{};
  if (parts.normal &&
      RoundSignificand(parts.significand, parts.exponent, count, rounding, result)) {
    digits = DigitWordsFrom(result.value, count);
    return result.rounded;
  }
  char printed[kMostSignificantDigits];
  const int exponent = CLibraryDigits(magnitude, count, rounding, printed);
  digits = DigitWordsOf(printed, count);
  return {exponent, HasShortDecimal(parts, count)};
}

}  // namespace tornal
