#include "engine/integer_polynomial.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tornal {
namespace {

// Degree 30: `even` at the 16 even powers, `odd` at the 15 odd ones.
IntegerPolynomial Filled(std::int32_t even, std::int32_t odd) {
  IntegerPolynomial L{};
  L.degree = kMaxDegree;
  for (int i = 0; i <= kMaxDegree; ++i) L.coef[i] = i % 2 == 0 ? even : odd;
  return L;
}

TEST(IntegerPolynomialTest, ValuesAtOneAndMinusOneAreExact) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* name;
    IntegerPolynomial L;
    std::int64_t atOne, atMinusOne;
  };
  IntegerPolynomial lowDegree{};
  lowDegree.degree = 2;
  lowDegree.coef[0] = 3;
  lowDegree.coef[1] = -5;
  lowDegree.coef[2] = 7;
  lowDegree.coef[3] = 1000;  // above the degree: not a term
  const Case cases[] = {
      {"3 - 5x + 7x^2", lowDegree, 5, 15},
      // Sums far beyond 32 bits, and -(-2^31) at the odd powers, stay exact.
      {"all largest", Filled(kMax, kMax), 31 * std::int64_t{kMax}, std::int64_t{kMax}},
      {"all smallest", Filled(kMin, kMin), 31 * std::int64_t{kMin}, std::int64_t{kMin}},
      {"largest even, smallest odd", Filled(kMax, kMin),
       16 * std::int64_t{kMax} + 15 * std::int64_t{kMin},
       16 * std::int64_t{kMax} - 15 * std::int64_t{kMin}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ValueAtOne(c.L), c.atOne);
    EXPECT_EQ(ValueAtMinusOne(c.L), c.atMinusOne);
  }
}

}  // namespace
}  // namespace tornal
