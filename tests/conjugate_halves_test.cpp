// The halves: real values within their reach, the fuller half's nearest value made real, and
// every upper value followed by its exact conjugate, in the order the values came.
#include "simultaneous/conjugate_halves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tornal {
namespace {

// The inputs stay in long double, and HalvesOf narrows them to the precision under test.
struct Value {
  long double re, im, reach;
};

template <typename T>
std::vector<Complex> HalvesOf(const std::vector<Value>& values) {
  // Approximations keeps separate arrays for the parts, filled here by index without a bound
  // check, so a case must not exceed kMaxDegree values.
  Approximations<T> a;
  a.count = static_cast<int>(values.size());
  for (int i = 0; i < a.count; ++i) {
    a.re[i] = static_cast<T>(values[i].re);
    a.im[i] = static_cast<T>(values[i].im);
    a.reach[i] = static_cast<T>(values[i].reach);
  }
  // ConjugateHalves writes through a bare pointer, so z needs its full size beforehand: one result
  // for each value given.
  std::vector<Complex> z(values.size());
  ConjugateHalves(a, z.data());
  return z;
}

struct Case {
  const char* name;
  std::vector<Value> values;
  std::vector<Complex> expected;
};

// Every expected coordinate is an integer, exact in both precisions, so one table serves both
// tests. In the third case the upper half has one value too many: 4 / 0.1 is 40 reaches from the
// axis, 0.5 / 0.25 only 2, so the value at 5 becomes real although it lies outside its reach.
std::vector<Case> Cases() {
  std::vector<Case> cases = {
      {"a real value, then pairs in either order",
       {{1, 0.001L, 0.01L}, {2, 3, 0.01L}, {-1, -5, 0.01L}, {-1, 5, 0.01L}, {2, -3, 0.01L}},
       {{1, 0}, {2, 3}, {2, -3}, {-1, 5}, {-1, -5}}},
      {"the upper values first, the lower ones last",
       {{1, 1, 0}, {2, 2, 0}, {1, -1, 0}, {2, -2, 0}},
       {{1, 1}, {1, -1}, {2, 2}, {2, -2}}},
      {"the fuller half gives its value nearest the axis for its reach",
       {{1, 4, 0.1L}, {5, 0.5L, 0.25L}, {1, -4, 0.1L}},
       {{1, 4}, {1, -4}, {5, 0}}},
      {"a lower value alone becomes real", {{3, -1, 0.5L}}, {{3, 0}}},
  };
  // As many values as the table holds, the lower half last.
  Case full{"thirty values, the lower half last", {}, {}};
  // The imaginary parts start at 1, not 0, so with reach 0 no value counts as real and each keeps
  // its partner, kMaxDegree / 2 places later.
  for (int k = 0; k < kMaxDegree / 2; ++k) full.values.push_back({1.0L * k, 1.0L + k, 0});
  for (int k = 0; k < kMaxDegree / 2; ++k) full.values.push_back({1.0L * k, -1.0L - k, 0});
  for (int k = 0; k < kMaxDegree / 2; ++k) {
    full.expected.push_back({1.0L * k, 1.0L + k});
    full.expected.push_back({1.0L * k, -1.0L - k});
  }
  cases.push_back(full);
  return cases;
}

template <typename T>
void ExpectCases() {
  for (const Case& c : Cases()) {
    const std::vector<Complex> z = HalvesOf<T>(c.values);
    ASSERT_EQ(z.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < z.size(); ++i) {
      EXPECT_EQ(z[i].re, c.expected[i].re) << c.name << ", value " << i;
      EXPECT_EQ(z[i].im, c.expected[i].im) << c.name << ", value " << i;
      // Minus zero compares equal to 0, so the check above would let it through; a lower value
      // made real, such as (3, -1), must lose its sign too.
      EXPECT_FALSE(std::signbit(z[i].im) && z[i].im == 0) << c.name << ", value " << i;
    }
  }
}

TEST(ConjugateHalvesTest, InDouble) { ExpectCases<double>(); }

TEST(ConjugateHalvesTest, InLongDouble) { ExpectCases<long double>(); }

}  // namespace
}  // namespace tornal
