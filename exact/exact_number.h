// Rational numbers held exactly: read from the text of a decimal or hexadecimal constant, and
// rounded once, to nearest, to long double at the end. Any size of integer; what one number
// read can cost is bounded by kMaxWrittenExponent.
#ifndef TORNAL_EXACT_EXACT_NUMBER_H_
#define TORNAL_EXACT_EXACT_NUMBER_H_

#include <gmp.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace tornal {

// The largest exponent a number's text may carry, decimal or binary: 10^100000 takes 41 KiB,
// so no single number read costs more than that, while values far beyond long double's range
// are still held exactly.
constexpr long kMaxWrittenExponent = 100000;

// A rational, canonical (lowest terms, positive denominator). Zero has no sign, and costs no
// allocation until it is written to: a line's sums hold mostly zeros.
class ExactNumber {
 public:
  ExactNumber() = default;  // zero
  ExactNumber(const ExactNumber& other);
  ExactNumber(ExactNumber&& other) noexcept;
  ExactNumber& operator=(const ExactNumber& other);
  ExactNumber& operator=(ExactNumber&& other) noexcept;
  ~ExactNumber();

  bool IsZero() const;
  ExactNumber& operator+=(const ExactNumber& other);
  ExactNumber& operator-=(const ExactNumber& other);
  // The bits of the numerator and the denominator together: what the value costs to hold.
  std::size_t Bits() const;

  // A zero never written to reads as a zero shared by all of them.
  mpq_srcptr Get() const;
  mpq_ptr Get();

 private:
  bool held_ = false;  // value_ is initialised; when not, the value is zero
  mpq_t value_;
};

enum class ExactNumberError {
  kNone,
  kBadText,           // not a number in the notations below
  kExponentTooLarge,  // an exponent beyond kMaxWrittenExponent either way
};

struct ExactNumberRead {
  ExactNumber value;  // zero unless error is kNone
  ExactNumberError error;
};

// The whole of text as one number: an optional sign, then a decimal number, digits with an
// optional fraction (".5" and "5." count) and an optional exponent "e" or "E" with an optional
// sign; or a hexadecimal constant, "0x" or "0X", hexadecimal digits with an optional point
// (at least one digit) and an optional binary exponent "p" or "P" with an optional sign.
ExactNumberRead ReadExactNumber(std::string_view text);

// The long double nearest to value, ties to even, rounded once: beyond the largest finite
// value it is an infinity of value's sign; a tiny one rounds to a subnormal or to a zero of
// its sign.
long double NearestLongDouble(const ExactNumber& value);

}  // namespace tornal

#endif  // TORNAL_EXACT_EXACT_NUMBER_H_
