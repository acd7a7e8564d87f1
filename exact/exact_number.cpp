// Exact rationals from a number's text, and their one rounding to long double, done by hand
// on integers so that a subnormal result is rounded once, never twice.
#include "exact/exact_number.h"

#include <flint/fmpz.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>

namespace tornal {
namespace {

// An fmpz for the duration of a scope.
class Integer {
 public:
  Integer() { fmpz_init(value_); }
  Integer(const Integer&) = delete;
  Integer& operator=(const Integer&) = delete;
  ~Integer() { fmpz_clear(value_); }
  fmpz* Get() { return value_; }

 private:
  fmpz_t value_;
};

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

ExactNumber::ExactNumber() { fmpq_init(value_); }
ExactNumber::ExactNumber(const ExactNumber& other) {
  fmpq_init(value_);
  fmpq_set(value_, other.value_);
}
ExactNumber::ExactNumber(ExactNumber&& other) noexcept {
  fmpq_init(value_);
  fmpq_swap(value_, other.value_);
}
ExactNumber& ExactNumber::operator=(const ExactNumber& other) {
  fmpq_set(value_, other.value_);
  return *this;
}
ExactNumber& ExactNumber::operator=(ExactNumber&& other) noexcept {
  fmpq_swap(value_, other.value_);
  return *this;
}
ExactNumber::~ExactNumber() { fmpq_clear(value_); }

bool ExactNumber::IsZero() const { return fmpq_is_zero(value_); }

ExactNumber& ExactNumber::operator+=(const ExactNumber& other) {
  fmpq_add(value_, value_, other.value_);
  return *this;
}

ExactNumber& ExactNumber::operator-=(const ExactNumber& other) {
  fmpq_sub(value_, value_, other.value_);
  return *this;
}

std::size_t ExactNumber::Bits() const {
  return fmpz_bits(fmpq_numref(value_)) + fmpz_bits(fmpq_denref(value_));
}

ExactNumberRead ReadExactNumber(std::string_view text) {
  const std::optional<NumberParts> parts = SplitNumber(text);
  if (!parts) return {ExactNumber(), ExactNumberError::kBadText};
  if (std::labs(parts->exponent) > kMaxWrittenExponent) {
    return {ExactNumber(), ExactNumberError::kExponentTooLarge};
  }
  ExactNumberRead read{ExactNumber(), ExactNumberError::kNone};
  fmpq* value = read.value.Get();
  Integer digits;
  fmpz_set_str(digits.Get(), parts->digits.c_str(), parts->hexadecimal ? 16 : 10);
  // Each digit after the point divides by the base, a hexadecimal one by 2^4.
  const long fraction = static_cast<long>(parts->fractionDigits);
  const long scale = parts->hexadecimal ? parts->exponent - 4 * fraction : parts->exponent - fraction;
  if (parts->hexadecimal) {
    fmpq_set_fmpz(value, digits.Get());
    if (scale >= 0) {
      fmpq_mul_2exp(value, value, static_cast<ulong>(scale));
    } else {
      fmpq_div_2exp(value, value, static_cast<ulong>(-scale));
    }
  } else {
    Integer power;
    fmpz_set_ui(power.Get(), 10);
    fmpz_pow_ui(power.Get(), power.Get(), static_cast<ulong>(std::labs(scale)));
    if (scale >= 0) {
      fmpz_mul(digits.Get(), digits.Get(), power.Get());
      fmpq_set_fmpz(value, digits.Get());
    } else {
      fmpq_set_fmpz_frac(value, digits.Get(), power.Get());
    }
  }
  if (parts->negative) fmpq_neg(value, value);
  return read;
}

long double NearestLongDouble(const ExactNumber& value) {
  const fmpq* q = value.Get();
  if (fmpq_is_zero(q)) return 0.0L;
  const bool negative = fmpz_sgn(fmpq_numref(q)) < 0;
  Integer numerator, denominator;
  fmpz_abs(numerator.Get(), fmpq_numref(q));
  fmpz_set(denominator.Get(), fmpq_denref(q));

  // 2^e <= |value| < 2^(e+1): the bit counts give e or e + 1.
  long e = static_cast<long>(fmpz_bits(numerator.Get())) -
           static_cast<long>(fmpz_bits(denominator.Get()));
  {
    Integer left, right;
    fmpz_mul_2exp(left.Get(), numerator.Get(), static_cast<ulong>(e < 0 ? -e : 0));
    fmpz_mul_2exp(right.Get(), denominator.Get(), static_cast<ulong>(e > 0 ? e : 0));
    if (fmpz_cmp(left.Get(), right.Get()) < 0) --e;
  }
  const long largestExponent = LDBL_MAX_EXP - 1;
  const long leastQuantum = LDBL_MIN_EXP - LDBL_MANT_DIG;  // the least subnormal's exponent
  const long double sign = negative ? -1.0L : 1.0L;
  if (e > largestExponent) return sign * HUGE_VALL;
  // Below half the least subnormal: zero, a tie at exactly half included (zero is even).
  if (e < leastQuantum - 1) return sign * 0.0L;

  // The value in units of its last place, quantum: a 64-bit significand, or the subnormals'
  // fixed quantum below the normal range.
  const long quantum = std::max(e - (LDBL_MANT_DIG - 1), leastQuantum);
  if (quantum < 0) {
    fmpz_mul_2exp(numerator.Get(), numerator.Get(), static_cast<ulong>(-quantum));
  } else {
    fmpz_mul_2exp(denominator.Get(), denominator.Get(), static_cast<ulong>(quantum));
  }
  Integer units, rest;
  fmpz_fdiv_qr(units.Get(), rest.Get(), numerator.Get(), denominator.Get());
  fmpz_mul_2exp(rest.Get(), rest.Get(), 1);
  const int half = fmpz_cmp(rest.Get(), denominator.Get());
  if (half > 0 || (half == 0 && fmpz_is_odd(units.Get()))) fmpz_add_ui(units.Get(), units.Get(), 1);
  // At most 2^64 units after rounding up; that and anything smaller is exact in long double,
  // and so is the scaling, which overflows only when the rounding went past the largest value.
  const long double significand = fmpz_abs_fits_ui(units.Get())
                                      ? static_cast<long double>(fmpz_get_ui(units.Get()))
                                      : std::ldexp(1.0L, LDBL_MANT_DIG);
  return sign * std::ldexp(significand, static_cast<int>(quantum));
}

}  // namespace tornal
