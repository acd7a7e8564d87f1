/*
 * Runs ParseDegree over a table of texts and checks how each is classified: an integer from 0 to
 * 30, an integer outside that range, or text not written as an integer. Length alone decides
 * nothing: 5000 zeros before 12 still give 12, while 5000 nines are out of range rather than
 * malformed.
 */
#include "dialogue/degree_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tornal {
namespace {

TEST(ParseDegreeTest, Classifies) {
  struct Case {
    std::string text;
    DegreeKind kind;
    int value;
  };
  const Case cases[] = {
      // Integers from 0 to 30.
      {"0", DegreeKind::kValid, 0},
      {"2", DegreeKind::kValid, 2},
      {"30", DegreeKind::kValid, 30},
      {"-0", DegreeKind::kValid, 0},
      {"+7", DegreeKind::kValid, 7},
      {"007", DegreeKind::kValid, 7},
      {std::string(5000, '0') + "12", DegreeKind::kValid, 12},
      // Integers outside, however long.
      {"31", DegreeKind::kOutOfRange, 0},
      {"-1", DegreeKind::kOutOfRange, 0},
      {"256", DegreeKind::kOutOfRange, 0},
      {"99999999999999999999", DegreeKind::kOutOfRange, 0},
      {"-99999999999999999999", DegreeKind::kOutOfRange, 0},
      {std::string(5000, '9'), DegreeKind::kOutOfRange, 0},
      // Not written as an integer.
      {"2.5", DegreeKind::kNotInteger, 0},
      {"2.0", DegreeKind::kNotInteger, 0},
      {"2e0", DegreeKind::kNotInteger, 0},
      {"abc", DegreeKind::kNotInteger, 0},
      {"", DegreeKind::kNotInteger, 0},
      {"+", DegreeKind::kNotInteger, 0},
      {"0x1", DegreeKind::kNotInteger, 0},
      {"2x", DegreeKind::kNotInteger, 0},
  };
  for (const Case& c : cases) {
    // Cut to 40 characters so that a failing row of 5000 digits does not flood the log.
    SCOPED_TRACE(c.text.substr(0, 40));
    const DegreeText d = ParseDegree(c.text);
    EXPECT_EQ(d.kind, c.kind);
    // The 0 in the other rows is filler: what value holds for a rejected text is not pinned.
    if (c.kind == DegreeKind::kValid) {
      EXPECT_EQ(d.value, c.value);
    }
  }
}

}  // namespace
}  // namespace tornal
