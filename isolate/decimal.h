// Exact decimal numbers mantissa·10^exponent: the values and radii an isolation writes, made
// from Arb's bounds with the direction of rounding each use needs.
#ifndef TORNAL_ISOLATE_DECIMAL_H_
#define TORNAL_ISOLATE_DECIMAL_H_

#include <string>

#include "isolate/flint_values.h"

namespace tornal {

// mantissa·10^exponent, with no factor 10 left in a nonzero mantissa.
struct Decimal {
  Fmpz mantissa;
  slong exponent = 0;
};

// Significant digits of the radii written: the batch writes its radii to two.
constexpr slong kRadiusDigits = 2;

// x itself when its denominator is 2^a·5^b; false otherwise.
bool ExactDecimal(const fmpq_t x, Decimal& out);

// x to at least `significant` digits, |result − x| <= 10^(1−significant)·|x|.
// Requires: significant >= 1.
Decimal NearestDecimal(const arf_t x, slong significant);

// The least decimal of kRadiusDigits significant digits that is at least bound; 0 for 0.
// Requires: bound >= 0 and finite.
Decimal DecimalAbove(const arf_t bound);

// -x.
Decimal Negated(const Decimal& x);

// The ball of x at prec bits (exact when x is dyadic and fits, its power of ten too).
void DecimalToArb(arb_t out, const Decimal& x, slong prec);

// -1, 0 or 1 as a < b, a == b or a > b, exactly.
int CompareDecimals(const Decimal& a, const Decimal& b);

// CompareDecimals of |a| and |b|.
int CompareMagnitudes(const Decimal& a, const Decimal& b);

// a − b, exactly.
Decimal Difference(const Decimal& a, const Decimal& b);

// The text laid out as the isolation's header describes: "0", "0.1", "-2.5e-9000".
std::string DecimalText(const Decimal& x);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_DECIMAL_H_
