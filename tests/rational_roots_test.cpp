// The rational roots taken out before the full factorisation: every one found where enough lift
// modulo p, the candidates that do not divide left alone, the cofactor exact.
#include "isolate/rational_roots.h"

#include <gtest/gtest.h>

#include <vector>

namespace tornal {
namespace {

// The product of (2^i·x − 1) for i < n, whose 2^(n(n−1)/2)-long leading coefficient makes a
// rational root's integer lead·a/b far wider than a limb.
FmpzPoly Dyadic(int n) {
  FmpzPoly out;
  fmpz_poly_one(out.get());
  FmpzPoly factor;
  for (int i = 0; i < n; ++i) {
    Fmpz power;
    fmpz_one_2exp(power.get(), static_cast<ulong>(i));
    fmpz_poly_set_coeff_si(factor.get(), 0, -1);
    fmpz_poly_set_coeff_fmpz(factor.get(), 1, power.get());
    fmpz_poly_mul(out.get(), out.get(), factor.get());
  }
  return out;
}

FmpzPoly Parsed(const char* text) {
  FmpzPoly out;
  fmpz_poly_set_str(out.get(), text);
  return out;
}

TEST(RationalRootsTest, TakesEveryRootAndLeavesAnExactCofactor) {
  struct Case {
    const char* name;
    FmpzPoly polynomial;
    size_t taken;
    slong cofactorDegree;
  };
  // (x²+1)(x−1)(x+2)(3x−1)(5x+7), in FLINT's text for polynomials.
  FmpzPoly mixed = Parsed("3  1 0 1");
  for (const char* linear : {"2  -1 1", "2  2 1", "2  -1 3", "2  7 5"}) {
    fmpz_poly_mul(mixed.get(), mixed.get(), Parsed(linear).get());
  }
  FmpzPoly negated = mixed;
  fmpz_poly_neg(negated.get(), negated.get());
  Case cases[] = {
      {"dyadic, 30 factors", Dyadic(30), 30, 0},
      {"four rational roots beside x²+1", std::move(mixed), 4, 2},
      {"the same, negative leading coefficient", std::move(negated), 4, 2},
      // Too few roots modulo p to lift: left to the full factorisation.
      {"x³ − 2", Parsed("4  -2 0 0 1"), 0, 3},
  };
  for (Case& c : cases) {
    FmpzPoly whole = c.polynomial;
    const std::vector<FmpzPoly> taken = TakeRationalRoots(c.polynomial);
    EXPECT_EQ(taken.size(), c.taken) << c.name;
    EXPECT_EQ(fmpz_poly_degree(c.polynomial.get()), c.cofactorDegree) << c.name;
    FmpzPoly product = c.polynomial;
    for (const FmpzPoly& linear : taken) {
      EXPECT_EQ(fmpz_poly_degree(linear.get()), 1) << c.name;
      EXPECT_GT(fmpz_sgn(fmpz_poly_lead(linear.get())), 0) << c.name;
      fmpz_poly_mul(product.get(), product.get(), linear.get());
    }
    EXPECT_TRUE(fmpz_poly_equal(product.get(), whole.get())) << c.name;
  }
}

}  // namespace
}  // namespace tornal
