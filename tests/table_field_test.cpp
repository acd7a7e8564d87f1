#include "dialogue/table_field.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace tornal {
namespace {

std::string Field(long double value) {
  static char text[kFieldCapacity];
  return std::string(text, AppendField(text, value));
}

TEST(AppendFieldTest, FixedPointInTwentyColumns) {
  struct Case {
    const char* name;
    long double value;
    std::string expected;
  };
  const Case cases[] = {
      // Zeros: the sign bit decides the minus sign.
      {"zero", 0, "        0.0000000000"},
      {"negative zero", -0.0L, "       -0.0000000000"},
      {"negative value rounding to zero", -1e-12L, "       -0.0000000000"},
      // Ordinary values.
      {"one", 1, "        1.0000000000"},
      {"negative", -1.5L, "       -1.5000000000"},
      {"rounds the eleventh decimal", 2.00000000006L, "        2.0000000001"},
      // Widths: up to 19 characters right-aligned; from 20 on after one blank, never cut.
      {"nineteen", 12345678.5L, " 12345678.5000000000"},
      {"nineteen with its sign", -1234567.5L, " -1234567.5000000000"},
      {"fills twenty", 123456789.5L, " 123456789.5000000000"},
      {"fills twenty with its sign", -12345678.5L, " -12345678.5000000000"},
      {"needs twenty-one", -123456789.5L, " -123456789.5000000000"},
      {"1e25 exactly", 1e25L, " 10000000000000000000000000.0000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Field(c.value), c.expected);
  }
}

TEST(AppendFieldTest, LargestValueSpelledOutInFull) {
  const std::string text = Field(-LDBL_MAX);
  // A blank, the sign, 4933 integer digits, a point and ten decimals.
  ASSERT_EQ(text.size(), 1 + 1 + 4933 + 1 + 10);
  EXPECT_EQ(text.substr(0, 21), " -1189731495357231765");
  EXPECT_EQ(text.substr(text.size() - 11), ".0000000000");
}

}  // namespace
}  // namespace tornal
