// The moduli the bounds are built from: exact where a part is zero, scaled out of the squares'
// range, and never a number where a part is not one.
#include "certify/rounding_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tornal {
namespace {

TEST(RoundingBoundsTest, Modulus) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  struct Case {
    Complex z;
    long double modulus;
  };
  const Case cases[] = {
      {{0, 0}, 0},
      {{-3, 0}, 3},
      {{0, 0x1p-16440L}, 0x1p-16440L},
      {{3, 4}, 5},
      {{3e4000L, -4e4000L}, 5e4000L},
      {{3e-4000L, 4e-4000L}, 5e-4000L},
      {{inf, 1}, inf},
      {{1e4000L, -inf}, inf},
  };
  for (const Case& c : cases) {
    const long double m = Modulus(c.z);
    EXPECT_TRUE(m == c.modulus || std::fabs(m - c.modulus) <= c.modulus * 0x1p-61L)
        << static_cast<double>(c.z.re) << " " << static_cast<double>(c.z.im);
  }
  for (const Complex z : {Complex{nan, 0}, Complex{0, nan}, Complex{nan, 1}, Complex{1e4000L, nan},
                          Complex{nan, inf}}) {
    EXPECT_TRUE(std::isnan(Modulus(z))) << static_cast<double>(z.re);
  }
}

}  // namespace
}  // namespace tornal
