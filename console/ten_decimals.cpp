// Ten decimals from the 64-bit significand and the binary exponent: the fraction's bits times
// 10^10 fit in 128 bits, so rounding the exact value is one multiplication and a shift.
#include "console/ten_decimals.h"

#include <locale.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace tornal {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the significand and exponent are read as the x87 80-bit format lays them out");

using Uint128 = unsigned __int128;

constexpr std::uint64_t kTenToTheTen = 10000000000ULL;
constexpr int kDecimals = 10;
constexpr std::uint64_t kTenToTheNineteen = 10000000000000000000ULL;
constexpr int kNineteenDigits = 19;

constexpr unsigned kExponentBias = 16383;
constexpr unsigned kSpecialExponent = 0x7fff;  // infinities and NaNs
constexpr int kSignificandBits = 64;
constexpr std::uint64_t kIntegerBit = 1ULL << 63;
// Integers below 2^128 are the significand shifted left by at most this many places.
constexpr int kLargestIntegerShift = 64;
// At least this many places to the right, the fraction times 10^10 (below 2^98) is under a half.
constexpr int kShiftToZero = 128;

// value = (negative ? -1 : 1) * significand * 2^exponent.
struct Binary {
  bool negative;
  bool finiteAndNormalised;  // false for infinities, NaNs and unnormals
  std::uint64_t significand;
  int exponent;
};

Binary Decompose(long double value) {
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  std::uint64_t significand;
  std::memcpy(&significand, bytes, sizeof significand);
  std::uint16_t signAndExponent;
  std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
  const unsigned biased = signAndExponent & kSpecialExponent;
  const bool negative = (signAndExponent >> 15) != 0;
  const bool finite = biased != kSpecialExponent && (biased == 0 || (significand & kIntegerBit));
  // Subnormals carry the exponent of the smallest normal numbers.
  const int exponent = static_cast<int>(biased == 0 ? 1 : biased) -
                       static_cast<int>(kExponentBias) - (kSignificandBits - 1);
  return {negative, finite, significand, exponent};
}

// Writes the digits of n (no leading zeros, "0" for zero) and returns the end.
char* WriteUnsigned(std::uint64_t n, char* out) {
  char digits[20];
  char* first = digits + sizeof digits;
  do {
    *--first = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  const std::size_t count = static_cast<std::size_t>(digits + sizeof digits - first);
  std::memcpy(out, first, count);
  return out + count;
}

// Writes exactly `width` digits of n, with leading zeros. Requires: n < 10^width.
char* WriteZeroPadded(std::uint64_t n, int width, char* out) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return out + width;
}

char* WriteUnsigned(Uint128 n, char* out) {
  if (n <= std::numeric_limits<std::uint64_t>::max()) {
    return WriteUnsigned(static_cast<std::uint64_t>(n), out);
  }
  out = WriteUnsigned(n / kTenToTheNineteen, out);
  return WriteZeroPadded(static_cast<std::uint64_t>(n % kTenToTheNineteen), kNineteenDigits, out);
}

// The magnitude as an integer part and the ten decimals, the exact value rounded to the
// nearest, halfway cases to even.
struct Fixed {
  Uint128 integerPart;
  std::uint64_t decimals;
};

// Requires: b.exponent <= kLargestIntegerShift.
Fixed ToFixed(const Binary& b) {
  if (b.exponent >= 0) return {static_cast<Uint128>(b.significand) << b.exponent, 0};
  const int shift = -b.exponent;
  if (shift >= kShiftToZero) return {0, 0};
  Uint128 integerPart = 0;
  Uint128 fraction = b.significand;
  if (shift < kSignificandBits) {
    integerPart = b.significand >> shift;
    fraction = b.significand & ((1ULL << shift) - 1);
  }
  const Uint128 scaled = fraction * kTenToTheTen;
  std::uint64_t decimals = static_cast<std::uint64_t>(scaled >> shift);
  const Uint128 rest = scaled & ((static_cast<Uint128>(1) << shift) - 1);
  const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
  // 10^10 is even, so the parity of the last decimal is that of the whole scaled value.
  if (rest > half || (rest == half && (decimals & 1) != 0)) ++decimals;
  if (decimals == kTenToTheTen) {
    ++integerPart;
    decimals = 0;
  }
  return {integerPart, decimals};
}

// glibc hands out its built-in "C" locale here without allocating, so this cannot fail.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

std::size_t FormatWithCLibrary(long double value, char* out) {
  const locale_t previous = uselocale(CLocale());
  const int length = std::snprintf(out, kTenDecimalsCapacity, "%.10Lf", value);
  uselocale(previous);
  return static_cast<std::size_t>(length);
}

}  // namespace

std::size_t FormatTenDecimals(long double value, char* out) {
  const Binary b = Decompose(value);
  if (!b.finiteAndNormalised || b.exponent > kLargestIntegerShift) {
    return FormatWithCLibrary(value, out);
  }
  const Fixed fixed = ToFixed(b);
  char* end = out;
  if (b.negative) *end++ = '-';
  end = WriteUnsigned(fixed.integerPart, end);
  *end++ = '.';
  end = WriteZeroPadded(fixed.decimals, kDecimals, end);
  *end = '\0';
  return static_cast<std::size_t>(end - out);
}

}  // namespace tornal
