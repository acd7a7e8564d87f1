#include "engine/integerize_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/tolerances.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

struct Case {
  const char* name;
  Polynomial P;
  std::vector<std::int32_t> list;  // decreasing powers; empty when the operation fails
  Polynomial after;                // P afterwards
};

TEST(IntegerizeCoefficientsTest, IntegersOrACommonMultiplier) {
  const long double tol = kIntegerTolerance;
  const Polynomial quarter = PolynomialOf({1, -1.25L, 0.375L});
  const Polynomial nearlyTwo = PolynomialOf({1, 2.0000005L, 1});
  const Polynomial tinyLeading = PolynomialOf({1e-7L, 1, 2, 1});
  const Polynomial atTolerance = PolynomialOf({1, 1, tol});
  const Polynomial tenths = PolynomialOf({1, 0.1L, 0.01L});
  const Case cases[] = {
      // Integers to within the tolerance, which is inclusive: P keeps its exact values.
      {"integers", PolynomialOf({3, -10, 8}), {3, -10, 8}, PolynomialOf({3, -10, 8})},
      {"2.0000005 counts as 2", nearlyTwo, {1, 2, 1}, nearlyTwo},
      {"1e-7 counts as 0", tinyLeading, {0, 1, 2, 1}, tinyLeading},
      {"distance equal to the tolerance", atTolerance, {1, 1, 0}, atTolerance},
      {"largest magnitude",
       PolynomialOf({2147483647, -2147483647}),
       {2147483647, -2147483647},
       PolynomialOf({2147483647, -2147483647})},
      // One multiplier per coefficient (a zero coefficient has 1), then their lcm.
      {"multipliers 8, 4, 1", quarter, {8, -10, 3}, PolynomialOf({8, -10, 3})},
      {"zero coefficient", PolynomialOf({1, 0.5L, 0}), {2, 1, 0}, PolynomialOf({2, 1, 0})},
      {"inexact decimals", tenths, {100, 10, 1}, PolynomialOf({100, 10, 1})},
      // The multiplier search is strict: tol itself needs 999999 (at 1 its distance only
      // equals the tolerance), so the lcm with 3 is 999999 and P scales by it.
      {"multiplier search is strict",
       PolynomialOf({tol, 1.0L / 3, 1}),
       {1, 333333, 999999},
       PolynomialOf({1, 333333, 999999})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polynomial P = c.P;
    const std::optional<IntegerPolynomial> list = IntegerizeCoefficients(P);
    ASSERT_TRUE(list);
    ASSERT_EQ(P.degree, c.after.degree);
    EXPECT_EQ(list->degree, P.degree);
    for (int i = 0; i <= P.degree; ++i) {
      EXPECT_EQ(list->coef[i], c.list[P.degree - i]) << "coef " << i;
      EXPECT_EQ(P.coef[i], c.after.coef[i]) << "coef " << i;
    }
  }
}

TEST(IntegerizeCoefficientsTest, FailureLeavesPAlone) {
  const struct {
    const char* name;
    Polynomial P;
  } cases[] = {
      // A multiple leaves the 32-bit range during the search.
      {"3e9 leading", PolynomialOf({3e9L, 1, 0.5L})},
      {"-3e9 leading", PolynomialOf({-3e9L, 1, 0.5L})},
      {"just beyond the range", PolynomialOf({2147483648.0L, 0.5L})},
      // The scaled coefficients leave the range or are not integers.
      {"1.5e9 doubled", PolynomialOf({1.5e9L, 0.5L, 1})},
      {"1.0000006 doubled", PolynomialOf({1, 1.0000006L, 0.5L})},
      // The multipliers 65537 and 65536 have an lcm beyond 32 bits.
      {"lcm overflow", PolynomialOf({1, 1.0L / 65536, 1.0L / 65537})},
      // A nonzero coefficient would become 0 and drop the root near -5e6.
      {"coefficient rounded to 0", PolynomialOf({1e-7L, 0.5L, 1, 1})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Polynomial P = c.P;
    EXPECT_FALSE(IntegerizeCoefficients(P));
    ASSERT_EQ(P.degree, c.P.degree);
    for (int i = 0; i <= P.degree; ++i) EXPECT_EQ(P.coef[i], c.P.coef[i]) << "coef " << i;
  }
}

}  // namespace
}  // namespace tornal
