// Decimal digits written eight at a time, in the lanes of one word, or two at a time from a
// table of pairs: no chain of divisions by ten.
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

// The eight characters of v, with leading zeros, as one word in memory order, split in lanes
// of one word rather than looked up: 4 + 4 digits in 32-bit lanes, 2 + 2 in 16-bit ones, then
// 1 + 1 in bytes, each quotient a product and a shift exact for its lane's range (below
// 10^4 by 100: 10486 / 2^20; below 100 by 10: 103 / 2^10), no lane's product reaching the next.
// Requires: v < 10^8.
inline std::uint64_t EightDigits(std::uint32_t v) {
  const std::uint64_t high = v / 10000;
  const std::uint64_t fours = high | (v - high * 10000) << 32;
  const std::uint64_t hundreds = ((fours * 10486) >> 20) & 0x0000007F0000007FULL;
  const std::uint64_t twos = hundreds | (fours - hundreds * 100) << 16;
  const std::uint64_t tens = ((twos * 103) >> 10) & 0x000F000F000F000FULL;
  return (tens | (twos - tens * 10) << 8) + 0x3030303030303030ULL;
}

inline void WriteEightDigits(std::uint32_t v, char* out) {
  const std::uint64_t digits = EightDigits(v);
  std::memcpy(out, &digits, sizeof digits);
}

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_EIGHT_DIGITS_H_
