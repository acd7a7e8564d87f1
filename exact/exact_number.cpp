// Exact rationals from a number's text, and their one rounding to long double, done by hand
// on integers so that a subnormal result is rounded once, never twice.
#include "exact/exact_number.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "exact/exact_integer.h"

namespace tornal {
namespace {

// A significand is read out of GMP as one unsigned long.
static_assert(std::numeric_limits<unsigned long>::digits >= LDBL_MANT_DIG);

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexadecimalDigit(char c) {
  return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A number's text taken apart: its digits without the point, how many of them follow the
// point, and the written exponent.
struct NumberParts {
  bool negative = false;
  bool hexadecimal = false;
  std::string digits;
  std::size_t fractionDigits = 0;
  long exponent = 0;
};

// An optional sign and decimal digits at text[i], up to kMaxWrittenExponent + 1 in value, so
// that a longer run of digits cannot overflow. False when there are no digits.
bool ReadExponent(std::string_view text, std::size_t& i, long& exponent) {
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t first = i;
  long value = 0;
  for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kMaxWrittenExponent) value = kMaxWrittenExponent + 1;
  }
  exponent = negative ? -value : value;
  return i > first;
}

std::optional<NumberParts> SplitNumber(std::string_view text) {
  NumberParts parts;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';
  if (text.size() - i > 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    parts.hexadecimal = true;
    i += 2;
  }
  const auto isDigit = parts.hexadecimal ? IsHexadecimalDigit : IsDecimalDigit;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (isDigit(text[i])) {
      parts.digits += text[i];
      if (point) ++parts.fractionDigits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (parts.digits.empty()) return std::nullopt;
  const char exponentLetter = parts.hexadecimal ? 'p' : 'e';
  if (i < text.size() && (text[i] | 0x20) == exponentLetter) {
    ++i;
    if (!ReadExponent(text, i, parts.exponent)) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return parts;
}

}  // namespace

ExactNumber::ExactNumber(const ExactNumber& other) {
  if (!other.IsZero()) mpq_set(Get(), other.value_);
}
ExactNumber::ExactNumber(ExactNumber&& other) noexcept : held_(other.held_) {
  // The limbs change owner, as GMP's own swap hands them over.
  if (held_) value_[0] = other.value_[0];
  other.held_ = false;
}
ExactNumber& ExactNumber::operator=(const ExactNumber& other) {
  if (!other.IsZero()) {
    mpq_set(Get(), other.value_);
  } else if (held_) {
    mpq_set_ui(value_, 0, 1);
  }
  return *this;
}
ExactNumber& ExactNumber::operator=(ExactNumber&& other) noexcept {
  if (this == &other) return *this;
  if (held_) mpq_clear(value_);
  held_ = other.held_;
  if (held_) value_[0] = other.value_[0];
  other.held_ = false;
  return *this;
}
ExactNumber::~ExactNumber() {
  if (held_) mpq_clear(value_);
}

mpq_srcptr ExactNumber::Get() const {
  // Made once, at the first read of an unwritten zero.
  static const struct SharedZero {
    SharedZero() { mpq_init(value); }
    SharedZero(const SharedZero&) = delete;
    SharedZero& operator=(const SharedZero&) = delete;
    ~SharedZero() { mpq_clear(value); }
    mpq_t value;
  } zero;
  return held_ ? value_ : zero.value;
}

mpq_ptr ExactNumber::Get() {
  if (!held_) {
    mpq_init(value_);
    held_ = true;
  }
  return value_;
}

bool ExactNumber::IsZero() const { return !held_ || mpq_sgn(value_) == 0; }

ExactNumber& ExactNumber::operator+=(const ExactNumber& other) {
  if (!other.IsZero()) mpq_add(Get(), value_, other.value_);
  return *this;
}

ExactNumber& ExactNumber::operator-=(const ExactNumber& other) {
  if (!other.IsZero()) mpq_sub(Get(), value_, other.value_);
  return *this;
}

std::size_t ExactNumber::Bits() const {
  const mpq_srcptr value = Get();
  return BitCount(mpq_numref(value)) + BitCount(mpq_denref(value));
}

ExactNumberRead ReadExactNumber(std::string_view text) {
  const std::optional<NumberParts> parts = SplitNumber(text);
  if (!parts) return {ExactNumber(), ExactNumberError::kBadText};
  if (std::labs(parts->exponent) > kMaxWrittenExponent) {
    return {ExactNumber(), ExactNumberError::kExponentTooLarge};
  }
  ExactNumberRead read{ExactNumber(), ExactNumberError::kNone};
  mpq_ptr value = read.value.Get();
  // The digits alone, no sign or point, so the whole string is one integer.
  mpz_set_str(mpq_numref(value), parts->digits.c_str(), parts->hexadecimal ? 16 : 10);
  // Each digit after the point divides by the base, a hexadecimal one by 2^4.
  const long fraction = static_cast<long>(parts->fractionDigits);
  const long scale =
      parts->hexadecimal ? parts->exponent - 4 * fraction : parts->exponent - fraction;
  const auto size = static_cast<unsigned long>(std::labs(scale));
  if (parts->hexadecimal) {
    if (scale >= 0) {
      mpq_mul_2exp(value, value, size);
    } else {
      mpq_div_2exp(value, value, size);
    }
  } else {
    ExactInteger power;
    mpz_ui_pow_ui(power.Get(), 10, size);
    if (scale >= 0) {
      mpz_mul(mpq_numref(value), mpq_numref(value), power.Get());
    } else {
      mpz_swap(mpq_denref(value), power.Get());
      mpq_canonicalize(value);
    }
  }
  if (parts->negative) mpq_neg(value, value);
  return read;
}

long double NearestLongDouble(const ExactNumber& value) {
  const mpq_srcptr q = value.Get();
  if (mpq_sgn(q) == 0) return 0.0L;
  const bool negative = mpq_sgn(q) < 0;
  const long double sign = negative ? -1.0L : 1.0L;
  // An integer of at most 64 bits is a long double as it is; most coefficients are one.
  if (mpz_cmp_ui(mpq_denref(q), 1) == 0 && BitCount(mpq_numref(q)) <= LDBL_MANT_DIG) {
    return sign * static_cast<long double>(mpz_get_ui(mpq_numref(q)));
  }
  ExactInteger numerator, denominator;
  mpz_abs(numerator.Get(), mpq_numref(q));
  mpz_set(denominator.Get(), mpq_denref(q));

  // 2^e <= |value| < 2^(e+1): the bit counts give e or e + 1.
  long e =
      static_cast<long>(BitCount(numerator.Get())) - static_cast<long>(BitCount(denominator.Get()));
  {
    ExactInteger left, right;
    mpz_mul_2exp(left.Get(), numerator.Get(), static_cast<unsigned long>(e < 0 ? -e : 0));
    mpz_mul_2exp(right.Get(), denominator.Get(), static_cast<unsigned long>(e > 0 ? e : 0));
    if (mpz_cmp(left.Get(), right.Get()) < 0) --e;
  }
  const long largestExponent = LDBL_MAX_EXP - 1;
  const long leastQuantum = LDBL_MIN_EXP - LDBL_MANT_DIG;  // the least subnormal's exponent
  if (e > largestExponent) return sign * HUGE_VALL;
  // Below half the least subnormal: zero, a tie at exactly half included (zero is even).
  if (e < leastQuantum - 1) return sign * 0.0L;

  // The value in units of its last place, quantum: a 64-bit significand, or the subnormals'
  // fixed quantum below the normal range.
  const long quantum = std::max(e - (LDBL_MANT_DIG - 1), leastQuantum);
  if (quantum < 0) {
    mpz_mul_2exp(numerator.Get(), numerator.Get(), static_cast<unsigned long>(-quantum));
  } else {
    mpz_mul_2exp(denominator.Get(), denominator.Get(), static_cast<unsigned long>(quantum));
  }
  ExactInteger units, rest;
  mpz_fdiv_qr(units.Get(), rest.Get(), numerator.Get(), denominator.Get());
  mpz_mul_2exp(rest.Get(), rest.Get(), 1);
  const int half = mpz_cmp(rest.Get(), denominator.Get());
  if (half > 0 || (half == 0 && mpz_odd_p(units.Get()))) mpz_add_ui(units.Get(), units.Get(), 1);
  // At most 2^64 units after rounding up; that and anything smaller is exact in long double,
  // and so is the scaling, which overflows only when the rounding went past the largest value.
  const long double significand = mpz_fits_ulong_p(units.Get())
                                      ? static_cast<long double>(mpz_get_ui(units.Get()))
                                      : std::ldexp(1.0L, LDBL_MANT_DIG);
  return sign * std::ldexp(significand, static_cast<int>(quantum));
}

}  // namespace tornal
