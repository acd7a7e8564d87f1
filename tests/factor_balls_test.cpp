// A factor's balls as Arb validates them, and the ceiling that stops the doubling.
#include "isolate/factor_balls.h"

#include <gtest/gtest.h>

namespace tornal {
namespace {

// Mignotte's x^20 − 2(100x − 1)²: two real roots some 10^-22 apart near 1/100, first isolated
// at a working precision of 256 bits.
void Mignotte(fmpz_poly_t out) {
  fmpz_poly_set_str(out, "2  -1 100");
  fmpz_poly_pow(out, out, 2);
  fmpz_poly_scalar_mul_si(out, out, -2);
  fmpz_poly_set_coeff_si(out, 20, 1);
}

TEST(FactorBallsTest, CloseRootsIsolatedBelowTheCeilingOnly) {
  FmpzPoly mignotte;
  Mignotte(mignotte.get());
  AcbVector balls(0);
  EXPECT_FALSE(FactorBalls(mignotte.get(), 32, 128, balls));
  AcbVector fresh(0);
  ASSERT_TRUE(FactorBalls(mignotte.get(), 32, 4096, fresh));
  ASSERT_EQ(fresh.size(), 20);
  int real = 0;
  for (slong i = 0; i < fresh.size(); ++i) {
    EXPECT_GE(acb_rel_accuracy_bits(fresh.get() + i), 32);
    real += arb_is_zero(acb_imagref(fresh.get() + i));
    for (slong j = 0; j < i; ++j) EXPECT_FALSE(acb_overlaps(fresh.get() + i, fresh.get() + j));
  }
  // x^20 > 0 = 2(100x − 1)² at x = 1/100, below it on either side near there: four crossings.
  EXPECT_EQ(real, 4);
}

TEST(FactorBallsTest, StartsFromTheBallsOfALowerAccuracy) {
  FmpzPoly cubic;
  fmpz_poly_set_str(cubic.get(), "4  -2 0 0 1");
  AcbVector balls(0);
  ASSERT_TRUE(FactorBalls(cubic.get(), 64, 1 << 14, balls));
  ASSERT_TRUE(FactorBalls(cubic.get(), 2000, 1 << 14, balls));
  for (slong i = 0; i < balls.size(); ++i) EXPECT_GE(acb_rel_accuracy_bits(balls.get() + i), 2000);
}

}  // namespace
}  // namespace tornal
