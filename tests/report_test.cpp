#include "console/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

Root MakeRoot(long double re, long double im, Method method) {
  Root root{};
  root.re = re;
  root.im = im;
  root.method = method;
  return root;
}

const long double kBelow = std::nextafter(kVerificationTolerance, 0.0L);

TEST(ReversedEquationTest, ReversesTheCoefficients) {
  const Polynomial reversed = ReversedEquation(PolynomialOf({1, 2, 3, 4}));
  EXPECT_EQ(reversed.degree, 3);
  EXPECT_EQ(reversed.coef[3], 4);
  EXPECT_EQ(reversed.coef[2], 3);
  EXPECT_EQ(reversed.coef[1], 2);
  EXPECT_EQ(reversed.coef[0], 1);
}

TEST(VerificationLetterTest, Letters) {
  struct Case {
    const char* name;
    Polynomial equation;
    long double re, im;
    char expected;
  };
  const Case cases[] = {
      // The direct test.
      {"exact real root", PolynomialOf({1, -3, 2}), 2, 0, 'R'},
      {"exact complex root", PolynomialOf({1, 0, 4}), -0.0L, 2, 'R'},
      {"neither test passes", PolynomialOf({1, -3, 2}), 5, 0, 'E'},
      // The reciprocal test: x - 1e20 one unit in the last place off its root misses by 8;
      // 1 - 1e20·x at the reciprocal misses by about 1e-19.
      {"large real root", PolynomialOf({1, -1e20L}), std::nextafter(1e20L, 1e21L), 0, 'I'},
      // x² + 1e20 at a slightly wrong 1e10·i: only the reciprocal -1e-10·i is close enough.
      {"complex root by its reciprocal", PolynomialOf({1, 0, 1e20L}), 0, 1e10L + 1e-8L, 'I'},
      // The strict boundary: |a·2 + 0| = 2a fails, the reversed |0·0.5 + a| = a decides.
      {"reciprocal residual exactly the tolerance", PolynomialOf({kVerificationTolerance, 0}), 2, 0,
       'E'},
      {"reciprocal residual just below", PolynomialOf({kBelow, 0}), 2, 0, 'I'},
      // A zero root has no reciprocal.
      {"zero root, residual exactly the tolerance", PolynomialOf({1, kVerificationTolerance}), 0, 0,
       'E'},
      {"zero root, residual just below", PolynomialOf({1, kBelow}), 0, 0, 'R'},
      {"negative zero root", PolynomialOf({1, 1}), -0.0L, 0, 'E'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VerificationLetter(c.equation, ReversedEquation(c.equation),
                                 MakeRoot(c.re, c.im, Method::kBairstow)),
              c.expected);
  }
}

const char kRule[] = "-----------------------------------------------------------------\n";
const char kHeading[] = "   #         real part        imaginary part     test   method  \n";

TEST(ResultsTableTest, RowsFieldByField) {
  RootTable results{};
  results.roots[1] = MakeRoot(-0.0L, 2, Method::kSecondDegree);
  results.roots[2] = MakeRoot(-0.0L, -2, Method::kSecondDegree);
  results.count = 2;
  const char letters[] = {0, 'R', 'I'};
  std::ostringstream out;
  WriteResultsTable(out, results, letters);
  EXPECT_EQ(out.str(), std::string("Solution:\n\n") + kRule + kHeading + kRule +
                           "   1       -0.0000000000        2.0000000000       R     SecDg\n"
                           "   2       -0.0000000000       -2.0000000000       I     SecDg\n" +
                           kRule + "\n");
}

TEST(ResultsTableTest, DegreeZeroHasNoRows) {
  RootTable results{};
  std::ostringstream out;
  WriteResultsTable(out, results, "");
  EXPECT_EQ(out.str(), std::string("Solution:\n\n") + kRule + kHeading + kRule + kRule + "\n");
}

std::string TimesLine(TimeOfDay begin, TimeOfDay end) {
  std::ostringstream out;
  WriteTimesLine(out, begin, end);
  return out.str();
}

TEST(TimesLineTest, BlankFilledFields) {
  const std::string line = TimesLine({9, 5, 3, 7}, {0, 0, 0, 0});
  EXPECT_EQ(line, "   Begin at  9: 5: 3: 7                    End at  0: 0: 0: 0  ");
  EXPECT_EQ(line.size(), 63u);
  EXPECT_EQ(TimesLine({23, 59, 59, 99}, {10, 10, 10, 10}),
            "   Begin at 23:59:59:99                    End at 10:10:10:10  ");
  EXPECT_EQ(TimesLine({1, 9, 60, 90}, {20, 0, 19, 1}),
            "   Begin at  1: 9:60:90                    End at 20: 0:19: 1  ");
}

// The report works out each letter from the equation it is given: x² - 3x + 2 with its two
// roots, then with 5 in place of 2.
TEST(ReportTest, LettersOfTheEquationGiven) {
  RootTable results{};
  results.roots[1] = MakeRoot(1, 0, Method::kInteger);
  results.roots[2] = MakeRoot(2, 0, Method::kBairstow);
  results.count = 2;
  std::ostringstream out;
  WriteReport(out, PolynomialOf({1, -3, 2}), results);
  EXPECT_EQ(out.str(), std::string("Solution:\n\n") + kRule + kHeading + kRule +
                           "   1        1.0000000000        0.0000000000       R     Integ\n"
                           "   2        2.0000000000        0.0000000000       R     Brstw\n" +
                           kRule + "\n");
  results.roots[2] = MakeRoot(5, 0, Method::kBairstow);
  std::ostringstream wrong;
  WriteReport(wrong, PolynomialOf({1, -3, 2}), results);
  EXPECT_NE(wrong.str().find("   2        5.0000000000        0.0000000000       E     Brstw\n"),
            std::string::npos)
      << wrong.str();
}

}  // namespace
}  // namespace tornal
