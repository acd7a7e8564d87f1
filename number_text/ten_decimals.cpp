// Ten decimals from the 64-bit significand and the binary exponent: the fraction's bits times
// 10^10 fit in 128 bits, so rounding the exact value is one multiplication and a shift.
#include "number_text/ten_decimals.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "number_text/binary_parts.h"
#include "number_text/c_library_decimal.h"
#include "number_text/eight_digits.h"
#include "number_text/exact_rounding.h"
#include "number_text/powers_of_ten.h"
#include "number_text/uint128.h"

namespace tornal {
namespace {

constexpr int kDecimals = 10;
constexpr std::uint64_t kTenToTheTen = PowerOfTen64(kDecimals);

// Integers below 2^128 are the significand shifted left by at most this many places.
constexpr int kLargestIntegerShift = 64;
// At least this many places to the right, the fraction times 10^10 (below 2^98) is under a half.
constexpr int kShiftToZero = 128;

// The number of decimal digits of v, 1 for zero: from the bit length, which leaves at most one
// power of ten to compare with (1233 / 4096 is just above log10(2)). v | 1 has as many digits
// as v and keeps zero from counting none. Requires: v < 10^8.
int DigitCount(std::uint32_t v) {
  const std::uint32_t odd = v | 1;
  const int guess = ((32 - __builtin_clz(odd)) * 1233) >> 12;
  return guess + 1 - (odd < PowerOfTen64(guess));
}

// Stores all eight characters, the leading zeros shifted out, so it may write up to seven
// characters past the digits: the point and the decimals that follow overwrite them.
// Requires: v < 10^8.
char* WriteUpToEightDigits(std::uint32_t v, char* out) {
  const int count = DigitCount(v);
  const std::uint64_t digits = EightDigits(v) >> (8 * (8 - count));
  std::memcpy(out, &digits, sizeof digits);
  return out + count;
}

constexpr std::uint64_t kTenToTheEight = PowerOfTen64(8);
constexpr std::uint64_t kTenToTheSixteen = PowerOfTen64(16);

// Writes the digits of n (no leading zeros, "0" for zero) and returns the end.
char* WriteUnsigned(std::uint64_t n, char* out) {
  if (n < kTenToTheEight) return WriteUpToEightDigits(static_cast<std::uint32_t>(n), out);
  out = WriteUnsigned(n / kTenToTheEight, out);
  WriteEightDigits(static_cast<std::uint32_t>(n % kTenToTheEight), out);
  return out + 8;
}

// The same for the integers up to 2^128, sixteen digits at a time below the leading ones.
char* WriteUnsigned(Uint128 n, char* out) {
  if (n <= std::numeric_limits<std::uint64_t>::max()) {
    return WriteUnsigned(static_cast<std::uint64_t>(n), out);
  }
  out = WriteUnsigned(n / kTenToTheSixteen, out);
  const auto low = static_cast<std::uint64_t>(n % kTenToTheSixteen);
  WriteEightDigits(static_cast<std::uint32_t>(low / kTenToTheEight), out);
  WriteEightDigits(static_cast<std::uint32_t>(low % kTenToTheEight), out + 8);
  return out + 16;
}

// The ten decimals, with leading zeros. Requires: decimals < 10^10.
char* WriteDecimals(std::uint64_t decimals, char* out) {
  WriteTwoDigits(static_cast<std::uint32_t>(decimals / kTenToTheEight), out);
  WriteEightDigits(static_cast<std::uint32_t>(decimals % kTenToTheEight), out + 2);
  return out + kDecimals;
}

// The magnitude as an integer part and the ten decimals, the exact value rounded to the
// nearest, halfway cases to even.
struct Fixed {
  Uint128 integerPart;
  std::uint64_t decimals;
};

// Requires: parts finite, parts.exponent <= kLargestIntegerShift.
Fixed ToFixed(const BinaryParts& parts) {
  if (parts.exponent >= 0) return {static_cast<Uint128>(parts.significand) << parts.exponent, 0};
  const int shift = -parts.exponent;
  if (shift >= kShiftToZero) return {0, 0};
  Uint128 integerPart = 0;
  Uint128 fraction = parts.significand;
  if (shift < kSignificandBits) {
    integerPart = parts.significand >> shift;
    fraction = parts.significand & ((1ULL << shift) - 1);
  }
  std::uint64_t decimals = static_cast<std::uint64_t>(
      ShiftRightRounded(fraction * kTenToTheTen, shift, DigitRounding::kNearestEven));
  if (decimals == kTenToTheTen) {
    ++integerPart;
    decimals = 0;
  }
  return {integerPart, decimals};
}

}  // namespace

std::size_t FormatTenDecimals(long double value, char* out) {
  const BinaryParts parts = PartsOf(value);
  if (!parts.finite || parts.exponent > kLargestIntegerShift) {
    return CLibraryFixedPoint(value, kDecimals, out, kTenDecimalsCapacity);
  }
  const Fixed fixed = ToFixed(parts);
  char* end = out;
  if (parts.negative) *end++ = '-';
  end = WriteUnsigned(fixed.integerPart, end);
  *end++ = '.';
  end = WriteDecimals(fixed.decimals, end);
  *end = '\0';
  return static_cast<std::size_t>(end - out);
}

}  // namespace tornal
