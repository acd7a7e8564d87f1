#include "number_text/short_decimal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace tornal {
namespace {

TEST(HasShortDecimalTest, CountsTheExactDigits) {
  struct Case {
    long double value;
    int digits;
    bool expected;
  };
  const long double one = 1;
  const Case cases[] = {
      // Zero and small integers, either sign.
      {0, 1, true},
      {-0.0L, 1, true},
      {7, 1, true},
      {-12, 1, false},
      {-12, 2, true},
      // Trailing zeros of integers do not count; the factors 5 of the significand make them.
      {1e21L, 1, true},
      {1.5e20L, 2, true},
      {std::ldexp(one, 70), 21, false},   // 1180591620717411303424: 22 digits
      {std::ldexp(one, 69), 21, true},    // 590295810358705651712: 21 digits
      // Fractions: 2^-k has k digits after the point, ending in 5.
      {0.5L, 1, true},
      {0.25L, 1, false},
      {0.25L, 2, true},
      {std::ldexp(one, -30), 21, true},   // 9.31322574615478515625e-10: 21 digits
      {std::ldexp(one, -31), 21, false},  // 22 digits
      {std::ldexp(3.0L, -30), 21, false},
      // Decimals that binary cannot hold, and the ends of the range.
      {0.1L, 21, false},
      {1e-5L, 21, false},
      {LDBL_MAX, 21, false},
      {std::ldexp(one, -16445), 21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(HasShortDecimal(c.value, c.digits), c.expected);
  }
}

}  // namespace
}  // namespace tornal
