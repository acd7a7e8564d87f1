// The starting points sit on the circles the Newton polygon predicts, none on the real axis.
#include "isolate/starting_points.h"

#include <gtest/gtest.h>

namespace tornal {
namespace {

TEST(StartingPointsTest, OneCirclePerEdgeOfTheNewtonPolygon) {
  // x^3 + 10^300·x^2 + x + 1: the hull's edges give one point near modulus 10^300 and two
  // near 10^-150.
  FmpzPoly factor;
  Fmpz big;
  fmpz_ui_pow_ui(big.get(), 10, 300);
  fmpz_poly_set_str(factor.get(), "4  1 1 0 1");
  fmpz_poly_set_coeff_fmpz(factor.get(), 2, big.get());
  const AcbVector points = StartingPoints(factor.get());
  ASSERT_EQ(points.size(), 3);
  int large = 0;
  int small = 0;
  for (slong i = 0; i < points.size(); ++i) {
    const acb_struct* point = points.get() + i;
    EXPECT_FALSE(arb_contains_zero(acb_imagref(point))) << i;
    Arb modulus;
    acb_abs(modulus.get(), point, 64);
    const double log10Modulus = arf_get_d(arb_midref(modulus.get()), ARF_RND_NEAR) > 1
                                    ? 300
                                    : -150;
    const slong bits = arf_abs_bound_lt_2exp_si(arb_midref(modulus.get()));
    // Within a factor of 4 of the predicted modulus.
    EXPECT_NEAR(static_cast<double>(bits), log10Modulus * 3.3219280948873623, 2.0) << i;
    (log10Modulus > 0 ? large : small) += 1;
  }
  EXPECT_EQ(large, 1);
  EXPECT_EQ(small, 2);
}

}  // namespace
}  // namespace tornal
