// The convergents of a value's continued fraction, in checked 128-bit integers: the
// fractions the exact-root search tries for a real value.
#ifndef TORNAL_WIDE_INTEGER_CONTINUED_FRACTION_H_
#define TORNAL_WIDE_INTEGER_CONTINUED_FRACTION_H_

#include "wide_integer/wide_integer_polynomial.h"

namespace tornal {

// The largest denominator a fraction is tried with.
constexpr Wide kLargestDenominator = static_cast<Wide>(1) << 62;

// The convergents p/q of |x|'s continued fraction, smallest denominator first, from the exact
// value of |x| as numerator/denominator. Requires: x != 0, -60 <= ilogb(x) <= 60.
class Convergents {
 public:
  explicit Convergents(long double x);

  // The next convergent; false after the last one, after a bounded number of steps, or where
  // the next would overflow.
  bool Next(Wide& p, Wide& q);

 private:
  Wide a_, b_;
  Wide p0_ = 0, p1_ = 1, q0_ = 1, q1_ = 0;
  int steps_ = 0;
};

// The fraction p/q (q >= 1) with q at most kLargestDenominator that x is the nearest long
// double to, among the convergents of x's continued fraction (which holds every such p/q
// with q² well below 1/|x − p/q|, Legendre); false where none is.
bool NearestFraction(long double x, Wide& p, Wide& q);

}  // namespace tornal

#endif  // TORNAL_WIDE_INTEGER_CONTINUED_FRACTION_H_
