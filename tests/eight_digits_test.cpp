#include "number_text/eight_digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace tornal {
namespace {

// The lanes' quotients at the edges of each lane's range, and a stride through the rest.
TEST(EightDigitsTest, AsPrintfWritesThemWithLeadingZeros) {
  const std::uint32_t edges[] = {0,       1,        9,        10,       99,       100,
                                 999,     1000,     9999,     10000,    99999,    1000000,
                                 9999999, 10000000, 12345678, 90909090, 99990000, 99999999};
  const auto check = [](std::uint32_t v) {
    char expected[16];
    std::snprintf(expected, sizeof expected, "%08u", static_cast<unsigned>(v));
    const std::uint64_t word = EightDigits(v);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&word), sizeof word), expected) << v;
  };
  for (const std::uint32_t v : edges) check(v);
  for (std::uint32_t v = 0; v < 100000000; v += 9973) check(v);
}

}  // namespace
}  // namespace tornal
