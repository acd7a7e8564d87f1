// Decimal digits written eight at a time from a table of pairs: four independent lookups
// instead of a chain of divisions by ten.
#ifndef TORNAL_NUMBER_TEXT_EIGHT_DIGITS_H_
#define TORNAL_NUMBER_TEXT_EIGHT_DIGITS_H_

#include <cstdint>
#include <cstring>

namespace tornal {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "digits are gathered in words whose first character is the lowest byte");

// "00" to "99".
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The two characters of n as a 16-bit word in memory order. Requires: n < 100.
inline std::uint64_t DigitPair(std::uint32_t n) {
  std::uint16_t pair;
  std::memcpy(&pair, kDigitPairs + 2 * n, sizeof pair);
  return pair;
}

inline void WriteTwoDigits(std::uint32_t n, char* out) { std::memcpy(out, kDigitPairs + 2 * n, 2); }

// The eight characters of v, with leading zeros, as one word in memory order; the four pairs
// depend on v alone, not on one another. Requires: v < 10^8.
inline std::uint64_t EightDigits(std::uint32_t v) {
  return DigitPair(v / 1000000) | DigitPair(v / 10000 % 100) << 16 |
         DigitPair(v / 100 % 100) << 32 | DigitPair(v % 100) << 48;
}

inline void WriteEightDigits(std::uint32_t v, char* out) {
  const std::uint64_t digits = EightDigits(v);
  std::memcpy(out, &digits, sizeof digits);
}

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_EIGHT_DIGITS_H_
