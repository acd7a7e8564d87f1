// FormatTenDecimals held against the C library: seeded draws of long double values where a
// fixed-point formatter goes wrong, and the comparison of one value. Shared by the unit test
// and the longer run in the benchmarks, so both compare the same kinds of values.
#ifndef TORNAL_TESTS_TEN_DECIMALS_COMPARISON_H_
#define TORNAL_TESTS_TEN_DECIMALS_COMPARISON_H_

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "number_text/ten_decimals.h"

namespace tornal {

// The long double whose sign-and-exponent word and significand are the given bits.
inline long double LongDoubleFromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Empty when FormatTenDecimals writes what snprintf writes for the value and returns its
// length; otherwise the value in hexadecimal and both texts.
inline std::string MismatchWithCLibrary(long double value) {
  char ours[kTenDecimalsCapacity];
  char library[kTenDecimalsCapacity];
  std::memset(ours, '#', sizeof ours);
  const std::size_t length = FormatTenDecimals(value, ours);
  const int libraryLength = std::snprintf(library, sizeof library, "%.10Lf", value);
  if (libraryLength >= 0 && length == static_cast<std::size_t>(libraryLength) &&
      std::memcmp(ours, library, length + 1) == 0) {
    return std::string();
  }
  char hex[64];
  std::snprintf(hex, sizeof hex, "%La", value);
  ours[kTenDecimalsCapacity - 1] = '\0';
  return std::string(hex) + ": ours \"" + ours + "\" (" + std::to_string(length) +
         "), C library \"" + library + "\" (" + std::to_string(libraryLength) + ")";
}

class TenDecimalsDraws {
 public:
  explicit TenDecimalsDraws(std::uint64_t seed) : bits_(seed) {}

  // Every finite encoding: any sign, exponent and significand, subnormals included.
  long double AnyFinite() {
    const auto biased = static_cast<std::uint16_t>(Below(kSpecialExponent));
    return Build(biased, Significand(biased));
  }

  // Magnitudes from 2^-130 to 2^129: past the point where ten decimals round to zero, and past
  // the largest integers done without the C library.
  long double AroundFastRange() { return WithExponentIn(-130, 129); }

  // The sizes a results table shows, 2^-40 to 2^40.
  long double TableSized() { return WithExponentIn(-40, 40); }

  // Integers of 1 to 129 bits.
  long double Integer() {
    const int bits = 1 + static_cast<int>(Below(129));
    std::uint64_t significand = bits_() | kIntegerBit;
    if (bits < 64) significand &= ~((std::uint64_t{1} << (64 - bits)) - 1);
    return Build(static_cast<std::uint16_t>(kBias + bits - 1), significand);
  }

  // Exactly halfway between two values with ten decimals: the odd multiples of 2^-11, whose
  // eleventh decimal is 5 and last; the tenth decimal is odd or even at random.
  long double Halfway() { return WithSign(PositiveHalfway()); }

  // One to three units in the last place on either side of a halfway value, or nearly on a
  // boundary (q + 1/2) / 10^10 reached through decimal arithmetic, integer parts of up to 60 bits.
  long double NearBoundary() {
    long double boundary;
    if (Below(2) == 0) {
      boundary = PositiveHalfway();
    } else {
      const long double integerPart = static_cast<long double>(bits_() >> (4 + Below(60)));
      const auto decimals = static_cast<long double>(bits_() % 10000000000ULL);
      boundary = integerPart + (decimals + 0.5L) / 1e10L;
    }
    const long double away = Below(2) == 0 ? 0.0L : 2 * boundary;
    for (std::uint64_t steps = 1 + Below(3); steps > 0; --steps) {
      boundary = std::nextafter(boundary, away);
    }
    return WithSign(boundary);
  }

  // The smallest exponent and no integer bit.
  long double Subnormal() { return Build(0, bits_() & ~kIntegerBit); }

 private:
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kSpecialExponent = 0x7fff;
  static constexpr int kBias = 16383;

  // Requires: n >= 1.
  std::uint64_t Below(std::uint64_t n) { return bits_() % n; }

  std::uint64_t Significand(std::uint16_t biased) {
    const std::uint64_t bits = bits_();
    return biased == 0 ? bits & ~kIntegerBit : bits | kIntegerBit;
  }

  // A normal value of either sign and any significand, its magnitude in [2^lo, 2^(hi+1)).
  long double WithExponentIn(int lo, int hi) {
    const auto biased =
        static_cast<std::uint16_t>(kBias + lo + static_cast<int>(Below(hi - lo + 1)));
    return Build(biased, Significand(biased));
  }

  // An odd number of 1 to 64 bits times 2^-11, positive and exactly halfway.
  long double PositiveHalfway() {
    return std::ldexp(static_cast<long double>((bits_() >> Below(64)) | 1), -11);
  }

  long double Build(std::uint16_t biased, std::uint64_t significand) {
    const auto sign = static_cast<std::uint16_t>(Below(2) << 15);
    return LongDoubleFromBits(static_cast<std::uint16_t>(sign | biased), significand);
  }

  long double WithSign(long double value) { return Below(2) == 0 ? value : -value; }

  std::mt19937_64 bits_;
};

// The kinds of draws, each with its number in the unit test: the C library takes up to a
// millisecond for a large value and microseconds for a tiny one, so those are drawn fewer.
struct TenDecimalsDrawKind {
  const char* name;
  long double (TenDecimalsDraws::*draw)();
  int testCount;
};

constexpr TenDecimalsDrawKind kTenDecimalsDrawKinds[] = {
    {"any finite encoding", &TenDecimalsDraws::AnyFinite, 100},
    {"around the fast range", &TenDecimalsDraws::AroundFastRange, 80000},
    {"table-sized", &TenDecimalsDraws::TableSized, 60000},
    {"integers", &TenDecimalsDraws::Integer, 30000},
    {"halfway", &TenDecimalsDraws::Halfway, 50000},
    {"near a rounding boundary", &TenDecimalsDraws::NearBoundary, 60000},
    {"subnormals", &TenDecimalsDraws::Subnormal, 3000},
};

}  // namespace tornal

#endif  // TORNAL_TESTS_TEN_DECIMALS_COMPARISON_H_
