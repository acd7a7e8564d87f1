#include "engine/small_divisors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tornal {
namespace {

// Every tabled number against trial division: its list, and its marks for d up to past the
// next word, where every d beyond the number must read as no divisor.
TEST(SmallDivisorsTest, TableAndMarksAgreeWithTrialDivision) {
  for (std::int32_t n = 1; n <= kLargestTabledNumber; ++n) {
    SCOPED_TRACE(testing::Message() << "n = " << n);
    std::vector<std::int32_t> expected;
    for (std::int32_t d = 1; d <= n; ++d) {
      if (n % d == 0) expected.push_back(d);
    }
    const TabledDivisors divisors = DivisorsOf(n);
    ASSERT_EQ(std::vector<std::int32_t>(divisors.begin, divisors.end), expected);
    DivisorMarks marks;
    MarkDivisors(n, marks);
    for (std::int64_t d = 1; d <= n + 130; ++d) {
      ASSERT_EQ(Marked(marks, d), n % d == 0) << "d = " << d;
    }
  }
}

// Zero, negative values and values beyond the table take the other ways.
TEST(SmallDivisorsTest, DividesForEveryValue) {
  struct Case {
    std::int64_t value;
    std::int64_t d;
    bool divides;
  };
  const Case cases[] = {
      {0, 1, true},        {0, 977, true},        {-12, 4, true},          {-12, 5, false},
      {-12, 24, false},    {1024, 512, true},     {1025, 41, true},        {1025, 1025, true},
      {1025, 2050, false}, {2147483646, 3, true}, {-2147483647, 7, false}, {999983, 999983, true},
  };
  for (const Case& c : cases) {
    IntegerDivisors divisors;
    KnowDivisors(c.value, divisors);
    EXPECT_EQ(Divides(divisors, c.d), c.divides) << c.value << " by " << c.d;
  }
}

}  // namespace
}  // namespace tornal
