// A lone disc shrinks to about its Weierstrass bound where the others are far, and keeps the
// plain n·w where they are not.
#include "certify/isolated_radius.h"

#include <gtest/gtest.h>

namespace tornal {
namespace {

TEST(IsolatedRadiusTest, ShrinksOnlyWhereTheOthersAreFar) {
  const Complex z[] = {{1, 0}, {2, 0}, {3, 0}};
  const long double w[] = {1e-19L, 1e-19L, 1e-19L};
  const long double r = IsolatedRadius(z, w, 3, 0, 1, 1e-19L);
  EXPECT_GE(r, 1e-19L);
  EXPECT_LT(r, 1.001e-19L);
  // A neighbour whose correction is a tenth of the distance to it: no scaling applies.
  const long double crowded[] = {1e-19L, 0.1L, 1e-19L};
  EXPECT_EQ(IsolatedRadius(z, crowded, 3, 0, 1, 0.1L), 3 * 1e-19L * (1 + 0x1p-40L));
}

}  // namespace
}  // namespace tornal
