/*
 * The results table and the times line are each written to a string stream and compared with the
 * complete expected text, so a shift of one blank fails. Answers are built by hand, without
 * running a solver. The table tests share the rule and heading constants, while the times tests go
 * through one helper that returns the line as a string.
 */
#include "dialogue/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

AnsweredRoot MakeRoot(long double re, long double im, RootMethod method, char test) {
  return {re, im, method, test};
}

const char kRule[] = "-----------------------------------------------------------------\n";
const char kHeading[] = "   #         real part        imaginary part     test   method  \n";

TEST(ResultsTableTest, RowsFieldByField) {
  Answer answer{};
  // Negative zero must print with its minus sign, as -0.0000000000; positive zero here would not
  // exercise that.
  answer.roots[0] = MakeRoot(-0.0L, 2, RootMethod::kSecondDegree, 'R');
  answer.roots[1] = MakeRoot(-0.0L, -2, RootMethod::kSecondDegree, 'I');
  answer.count = 2;
  std::ostringstream out;
  WriteResultsTable(out, answer);
  EXPECT_EQ(out.str(), std::string("Solution:\n\n") + kRule + kHeading + kRule +
                           "   1       -0.0000000000        2.0000000000       R     SecDg\n"
                           "   2       -0.0000000000       -2.0000000000       I     SecDg\n" +
                           kRule + "\n");
}

// With a count of 0 the rule under the heading is followed directly by the closing rule and the
// blank line.
TEST(ResultsTableTest, DegreeZeroHasNoRows) {
  const Answer answer{};
  std::ostringstream out;
  WriteResultsTable(out, answer);
  EXPECT_EQ(out.str(), std::string("Solution:\n\n") + kRule + kHeading + kRule + kRule + "\n");
}

std::string TimesLine(TimeOfDay begin, TimeOfDay end) {
  std::ostringstream out;
  WriteTimesLine(out, begin, end);
  return out.str();
}

// Each field is two characters wide, padded with a blank rather than a zero, so the length stays
// 63 whatever the digits.
TEST(TimesLineTest, BlankFilledFields) {
  const std::string line = TimesLine({9, 5, 3, 7}, {0, 0, 0, 0});
  EXPECT_EQ(line, "   Begin at  9: 5: 3: 7                    End at  0: 0: 0: 0  ");
  EXPECT_EQ(line.size(), 63u);
  EXPECT_EQ(TimesLine({23, 59, 59, 99}, {10, 10, 10, 10}),
            "   Begin at 23:59:59:99                    End at 10:10:10:10  ");
  // Values are printed as given: 60 in the third field does not carry into the second.
  EXPECT_EQ(TimesLine({1, 9, 60, 90}, {20, 0, 19, 1}),
            "   Begin at  1: 9:60:90                    End at 20: 0:19: 1  ");
}

}  // namespace
}  // namespace tornal
