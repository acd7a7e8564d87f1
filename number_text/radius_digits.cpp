// Two digits of the exact binary value rounded up, then laid out without a zero that ends
// them.
#include "number_text/radius_digits.h"

#include <cstring>

#include "number_text/decimal_digits.h"
#include "number_text/decimal_layout.h"
#include "number_text/one_product_digits.h"

namespace tornal {
namespace {

constexpr int kRadiusDigits = 2;
static_assert(kRadiusCapacity >= kLayoutStoreBytes, "the layout stores whole words");

}  // namespace

std::size_t FormatRadiusDigits(const long double& radius, char* out) {
  // Zero has no nonzero leading digit, which LayOutDecimal requires.
  if (radius == 0) {
    std::strcpy(out, "0");
    return 1;
  }
  const BinaryParts parts = PartsOf(radius);
  const auto layOut = [out](const DigitWords& digits, const RoundedDigits& rounded) {
    // The second digit is the second lowest byte. 0.0996 rounds up to "10" at power -1, so one
    // digit is laid out: "0.1".
    const bool endsInZero = (digits.word[0] >> 8 & 0xFF) == '0';
    return LayOutDecimal(false, digits, endsInZero ? 1 : 2, rounded.exponent, out);
  };
  DigitsValue near;
  // The short way needs 1 - E from 1 to 27, E being the estimated decimal power: 300 has E = 2,
  // giving -1, so it goes to SignificantDigits below.
  if (parts.normal && RoundByOneProduct(parts.significand, parts.exponent, kRadiusDigits,
                                        DigitRounding::kUp, near)) {
    return layOut(DigitWordsFrom(near.value, kRadiusDigits), near.rounded);
  }
  DigitWords digits;
  return layOut(digits,
                SignificantDigits(radius, parts, kRadiusDigits, DigitRounding::kUp, digits));
}

}  // namespace tornal
