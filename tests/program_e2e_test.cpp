// The built program through pipes: standard output is not a terminal, so the output is
// plain text.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/usage.h"
#include "tests/program_runner.h"
#include "tests/shared_fixtures.h"

namespace tornal {
namespace {

// Compared byte for byte, so a change to the program's wording has to be made here too. The prompt
// has no line end of its own, while the two constants after it carry theirs; code that compares
// them with a single line must allow for that.
const char kPrompt[] = "Equation's degree (from 2 to 30 )  = ";
const char kCoefficients[] = "Coefficients following the decreasing powers of 'x' : \n\n";
const char kRule[] = "-----------------------------------------------------------------\n";

// getline drops the line ends and keeps blank lines as empty strings, which the fixed line offsets
// in ParseRandomRun rely on. A last line without a line end still counts, and empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The whole output of one typed equation solved, its times masked, up to the next prompt.
std::string OneTable(const std::string& rows) {
  // Typed input is not echoed into a pipe, so a line end follows the prompt directly. The prompt
  // closes the text as well: the program asks for another equation, meets the end of input there
  // and ends the line. Each row passed in must bring its own line end.
  return std::string(kPrompt) + "\n" + kCoefficients + "\n" + "Solution:\n\n" + kRule +
         "   #         real part        imaginary part     test   method  \n" + kRule + rows +
         kRule + "\n" + "<times>\n" + kPrompt + "\n";
}

TEST(ProgramTest, OneEquationByteForByte) {
  // The input is the degree, the coefficients from the highest power down, and a blank line for
  // the Enter awaited after the table. Here x^2 - 3x + 2 = (x - 1)(x - 2) gives the roots 1 and 2.
  const ProgramRun run = RunTornal({"1", "K"}, "2\n1 -3 2\n\n");
  // Checked first in these tests: a run that was killed keeps the status -1 and may have only part
  // of its output.
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(MaskTimes(run.out),
            OneTable("   1        1.0000000000        0.0000000000       R     Integ\n"
                     "   2        2.0000000000        0.0000000000       R     Integ\n"));
}

TEST(ProgramTest, UsageBox) {
  std::ostringstream box;
  // The expected box comes from the same function the program is built with, so this checks when
  // the box is shown and with which options, not its wording. The last flag is true because the
  // runner sets a UTF-8 locale.
  WriteUsage(box, {false, false, true});
  const std::vector<std::string> cases[] = {{}, {"2", "K"}};
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(arguments.empty() ? "no arguments" : "2 K");
    const ProgramRun run = RunTornal(arguments, "1\n");
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    // Equality with the whole output also shows that no prompt was printed, although a line of
    // input was waiting.
    EXPECT_EQ(run.out, box.str());
    EXPECT_EQ(run.err, "");
  }
}

// The box follows the character set of the user's locale; --version needs no option.
TEST(ProgramTest, LocaleAndVersion) {
  const std::string kOtherModes =
      "For scripts: tornal --batch --help. The version: tornal --version.\n";
  // Each command is shell text, because RunTornal fixes LC_ALL for the child. An assignment before
  // "$TORNAL" replaces that value for the one command.
  struct Case {
    const char* name;
    std::string command;
    std::string out;
  };
  std::ostringstream utf8, ascii;
  WriteUsage(utf8, {false, false, true});
  WriteUsage(ascii, {false, false, false});
  // LC_ALL outranks LANG, so the LANG case has to unset the value set by the runner before LANG
  // can count. A locale that cannot be found is expected to give the ASCII box, not an error.
  const Case cases[] = {
      {"UTF-8", "LC_ALL=C.UTF-8 \"$TORNAL\"", utf8.str()},
      {"ASCII", "LC_ALL=C \"$TORNAL\"", ascii.str()},
      {"a locale the system does not know", "LC_ALL=xx_XX.UTF-8 \"$TORNAL\"", ascii.str()},
      {"LANG alone", "unset LC_ALL; LANG=C \"$TORNAL\" 2 K", ascii.str()},
      {"--version", "\"$TORNAL\" --version", std::string("tornal ") + TORNAL_VERSION + "\n"},
      // Asked for, the box names the batch's help and the version after it.
      {"--help", "\"$TORNAL\" --help", utf8.str() + kOtherModes},
      {"-h", "\"$TORNAL\" -h", utf8.str() + kOtherModes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunShell(c.command, "1\n");
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

// Input may end at a prompt with status 0. Ending inside an equation, or text that is no number,
// gives status 106 and a message that quotes the text or says that the input ended.
TEST(ProgramTest, ExitStatuses) {
  struct Case {
    const char* name;
    std::string input;
    int status;
    std::string err;  // part of the error stream; empty: nothing there
  };
  // "1e" fails because its exponent has no digits. In the last case degree 2 needs three
  // coefficients and only two arrive before the end of input.
  const Case cases[] = {
      {"end of input at the prompt", "", 0, ""},
      {"end of input after an equation", "1\n1 -1\n\n", 0, ""},
      {"not a number", "abc\n", 106, "\"abc\""},
      {"not a number among the coefficients", "2\n1 1e 2\n", 106, "\"1e\""},
      {"end of input mid-equation", "2\n1 -3", 106, "ended"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunTornal({"1", "K"}, c.input);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, c.status);
    // The empty text is part of every text, so a case that expects silence must compare the whole
    // stream instead of searching it.
    if (c.err.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_TRUE(Contains(run.err, c.err)) << run.err;
    }
  }
}

TEST(ProgramTest, DegreeOutsideTheRangeIsAskedAgain) {
  // 31 is refused, and the next line, 2, is read as the new degree. The equation after it must
  // then be solved as usual.
  const ProgramRun run = RunTornal({"1", "K"}, "31\n2\n1 -3 2\n\n");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  // The searched text runs from the first prompt through the message to the second prompt and the
  // coefficients' heading, so nothing else may be printed between them.
  EXPECT_TRUE(Contains(run.out, std::string(kPrompt) + "\nThe degree must be from 0 to 30.\n" +
                                    kPrompt + "\n" + kCoefficients))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "   2        2.0000000000        0.0000000000       R"));
}

TEST(ProgramTest, ZeroLeadingCoefficientLowersTheDegree) {
  // Typed as degree 2, 0x^2 + x - 2 is really x - 2 = 0, with the single root 2.
  const ProgramRun run = RunTornal({"1", "K"}, "2\n0 1 -2\n\n");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Contains(run.out, std::string(kCoefficients) +
                                    "The leading coefficient is 0: solving the equation of "
                                    "degree 1.\n\nSolution:"))
      << run.out;
  // Starting the searched text with the rule pins this as the first row. It stops before the
  // method's name, which may therefore change without failing the test.
  EXPECT_TRUE(Contains(run.out, kRule + std::string("   1        2.0000000000        "
                                                    "0.0000000000       R     ")))
      << run.out;
  // A second row would start with this text. The root itself does not match, since a decimal point
  // follows its 2, not a blank.
  EXPECT_FALSE(Contains(run.out, "   2 "));
}

// One random equation as printed: its coefficients and the rows of its table.
struct Drawn {
  std::vector<long> coefficients;  // highest power first
  // Parallel vectors: re[r] and im[r] belong to the same row. Both stay empty when the apology
  // takes the table's place.
  std::vector<long double> re, im;
  bool apology = false;
};

// Works by fixed distances from each coefficients' heading: the numbers are two lines below it,
// and "Solution:" or the apology four lines below. A blank line added to or taken from the
// program's output breaks these offsets.
std::vector<Drawn> ParseRandomRun(const std::string& out) {
  const std::vector<std::string> lines = Lines(out);
  std::vector<Drawn> equations;
  // Adding to i instead of subtracting from the unsigned size keeps an output of fewer than three
  // lines from wrapping round to a huge bound.
  for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
    if (lines[i] != "Coefficients following the decreasing powers of 'x' : ") continue;
    Drawn d;
    std::istringstream numbers(lines[i + 2]);
    // Stops at the end of this one line, so the count of numbers found shows the degree that was
    // drawn.
    for (long c; numbers >> c;) d.coefficients.push_back(c);
    std::size_t j = i + 4;
    d.apology = j < lines.size() && lines[j] == "The resolution can't be completed. I'm sorry.";
    // "Solution:", "", rule, heading, rule, then the rows up to the next rule.
    for (j += 5; !d.apology && j < lines.size() && lines[j] + "\n" != kRule; ++j) {
      std::istringstream row(lines[j]);
      int number;
      long double re, im;
      // The row number is read only to get past it; the test letter and the method are left
      // unread.
      row >> number >> re >> im;
      d.re.push_back(re);
      d.im.push_back(im);
    }
    equations.push_back(d);
  }
  return equations;
}

TEST(ProgramTest, RandomCoefficients) {
  // Twenty equations of degree 2, each followed by its two Enters, then one of degree 5.
  std::string input;
  for (int i = 0; i < 20; ++i) input += "2\n\n\n";
  // The degree 5 equation may fail, and a failed solve ends the program, so it comes last. It gets
  // no Enters: the input ends right after its degree, and the status must still be 0.
  input += "5\n";
  const ProgramRun run = RunTornal({"0", "R"}, input);
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<Drawn> equations = ParseRandomRun(run.out);
  // Must stop the test on a mismatch, because equations[0] and equations[19] are indexed below.
  ASSERT_EQ(equations.size(), 21u) << run.out;
  bool allAlike = true;
  for (std::size_t e = 0; e < equations.size(); ++e) {
    SCOPED_TRACE("equation " + std::to_string(e + 1));
    const Drawn& d = equations[e];
    const std::size_t degree = e < 20 ? 2 : 5;
    // Stops the test if it fails, since coefficients 0 and 1 are read by index further down.
    ASSERT_EQ(d.coefficients.size(), degree + 1);
    for (long c : d.coefficients) {
      EXPECT_GE(c, -99);
      EXPECT_LE(c, 99);
    }
    // A zero here would lower the degree, and the division below needs a nonzero divisor.
    EXPECT_NE(d.coefficients[0], 0);
    // Only the quadratics are compared with the first equation: the last one has six coefficients
    // and would differ from it whatever was drawn.
    if (e > 0 && e < 20 && d.coefficients != equations[0].coefficients) allAlike = false;
    if (d.apology) continue;
    // As many rows as the degree, and the roots sum to -c[degree-1]/c[degree].
    ASSERT_EQ(d.re.size(), degree);
    long double sumRe = 0, sumIm = 0;
    for (std::size_t r = 0; r < degree; ++r) {
      sumRe += d.re[r];
      sumIm += d.im[r];
    }
    // Coefficients are stored highest power first, so the two needed are at 1 and 0: for 1 -3 2
    // the sum is 3 = 1 + 2. The cast comes before the division, which would otherwise drop the
    // fraction.
    const long double expected =
        -static_cast<long double>(d.coefficients[1]) / d.coefficients[0];
    // Ten printed decimals round each root by at most 5e-11, or 2.5e-10 over five rows, so nearly
    // all of the tolerance is left for the solver.
    EXPECT_NEAR(static_cast<double>(sumRe), static_cast<double>(expected), 1e-6);
    // With real coefficients the complex roots come in conjugate pairs, whose imaginary parts
    // cancel.
    EXPECT_NEAR(static_cast<double>(sumIm), 0.0, 1e-6);
  }
  EXPECT_FALSE(allAlike) << "every equation drew the same coefficients";
  EXPECT_FALSE(equations[19].apology) << "a quadratic is always solved";
}


// Whole tables of equations that go through the exact methods, the substitution and
// Bairstow's iteration.
TEST(ProgramTest, TablesOfEachMethod) {
  struct Case {
    const char* name;
    const char* effort;
    std::string input;
    std::string rows;
  };
  // The equations are built from known factors. The quartic is (x - 1)(x - 2)(x^2 + 4), so two
  // integer roots leave the pair 2i and -2i to SecDg; the last cubic is (x - 1)(2x + 1)(3x - 1).
  // The order of the rows and the minus sign of a zero are part of the expected text.
  const Case cases[] = {
      {"integer roots", "0", "3\n1 -6 11 -6\n\n",
       "   1        1.0000000000        0.0000000000       R     Integ\n"
       "   2        2.0000000000        0.0000000000       R     Integ\n"
       "   3        3.0000000000        0.0000000000       R     Integ\n"},
      {"integer roots then a complex pair", "1", "4\n1 -3 6 -12 8\n\n",
       "   1        1.0000000000        0.0000000000       R     Integ\n"
       "   2        2.0000000000        0.0000000000       R     Integ\n"
       "   3       -0.0000000000        2.0000000000       R     SecDg\n"
       "   4       -0.0000000000       -2.0000000000       R     SecDg\n"},
      {"cube roots of 2, the real one exactly real", "1", "3\n1 0 0 -2\n\n",
       "   1       -0.6299605249        1.0911236360       R     Subst\n"
       "   2       -0.6299605249       -1.0911236360       R     Subst\n"
       "   3        1.2599210499        0.0000000000       R     Subst\n"},
      {"rational roots", "0", "3\n6 -5 -2 1\n\n",
       "   1        1.0000000000        0.0000000000       R     Integ\n"
       "   2       -0.5000000000        0.0000000000       R     Ratnl\n"
       "   3        0.3333333333        0.0000000000       R     Ratnl\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunTornal({c.effort, "K"}, c.input);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(MaskTimes(run.out), OneTable(c.rows));
  }
}

// A number of 20 characters or more comes after one blank, so that every row splits on
// blanks into its five fields; a number of 19 keeps its column.
TEST(ProgramTest, WideNumbersStandApart) {
  struct Case {
    const char* name;
    std::string input;
    std::string rows;
  };
  // The number field is 20 wide. 100000000.0000000000 and -12345678.0000000000 both take 20
  // characters, which would leave no gap, so a blank is put before them and the row grows by one.
  // 12345678.5000000000 takes 19 and has its blank inside the field.
  const Case cases[] = {
      {"nine digits fill the field", "1\n1 -1e8\n\n",
       "   1 100000000.0000000000        0.0000000000       R     Ratnl\n"},
      {"a sign fills the field", "1\n1 12345678\n\n",
       "   1 -12345678.0000000000        0.0000000000       R     Ratnl\n"},
      {"wide imaginary parts", "2\n1 0 1e18\n\n",
       "   1       -0.0000000000 1000000000.0000000000       R     SecDg\n"
       "   2       -0.0000000000 -1000000000.0000000000       R     SecDg\n"},
      {"nineteen characters", "1\n1 -12345678.5\n\n",
       "   1 12345678.5000000000        0.0000000000       R     Ratnl\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunTornal({"1", "K"}, c.input);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(MaskTimes(run.out), OneTable(c.rows));
    // Splits the expected rows, which the comparison above ties to the output: number, real part,
    // imaginary part, test letter and method.
    for (const std::string& row : Lines(c.rows)) {
      std::istringstream fields(row);
      std::vector<std::string> split;
      for (std::string field; fields >> field;) split.push_back(field);
      EXPECT_EQ(split.size(), 5u) << row;
    }
  }
}

// The rows of the results table in the output.
std::vector<std::string> TableRows(const std::string& out) {
  std::vector<std::string> rows;
  // Two rules enclose the heading and a third ends the rows, so rows are taken only while the
  // count is 2. Further tables in the same output are ignored.
  int rules = 0;
  for (const std::string& line : Lines(out)) {
    if (line + "\n" == kRule) {
      ++rules;
    } else if (rules == 2) {
      rows.push_back(line);
    }
  }
  return rows;
}

// An equation whose coefficients are all below 1 is solved scaled up by a power of two: the
// absolute tolerances would pass wrong roots for it as it stands.
TEST(ProgramTest, SmallEquationsGetTheirTrueRoots) {
  const std::string cubicRows =
      "   1        0.4801397345        0.0000000000       R     Brstw\n"
      "   2       -1.4291659671        0.0000000000       R     Brstw\n"
      "   3        2.8490262326        0.0000000000       R     FstDg\n";
  struct Case {
    const char* name;
    std::string input;
  };
  // Multiplying an equation by a constant does not move its roots, so all three must print the
  // same table, down to the method of each root. The roots sum to 1.9, as the second coefficient
  // demands.
  const Case cases[] = {
      {"coefficients near 1e-12, once three zeros", "3\n1e-12 -1.9e-12 -3.39e-12 1.955e-12\n\n"},
      {"coefficients near 1e-6, once no solve", "3\n1e-6 -1.9e-6 -3.39e-6 1.955e-6\n\n"},
      {"the same cubic unscaled", "3\n1 -1.9 -3.39 1.955\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunTornal({"1", "K"}, c.input);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(MaskTimes(run.out), OneTable(cubicRows));
  }

  // 1e-19 times x^18 + x^17 + ... + 1, once eighteen zeros: the 19th roots of unity but 1.
  std::string equation = "18\n";
  // Degree 18 needs 19 coefficients, hence the inclusive bound.
  for (int i = 0; i <= 18; ++i) equation += "1e-19 ";
  const ProgramRun run = RunTornal({"1", "K"}, equation + "\n\n");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> rows = TableRows(run.out);
  ASSERT_EQ(rows.size(), 18u) << run.out;
  // Indexed by k for the root at k/19 of a full turn. Eighteen rows with distinct k, none of them
  // 0, must cover 1 to 18, so no root is missing.
  std::vector<bool> found(19, false);
  for (const std::string& row : rows) {
    std::istringstream fields(row);
    int number;
    long double re, im;
    std::string letter;
    fields >> number >> re >> im >> letter;
    EXPECT_EQ(letter, "R") << row;
    // The angle counted in nineteenths of a turn, near a whole number for a true root. atan2 gives
    // negative angles for the lower half plane, so 19 is added there: -1 becomes k = 18. The final
    // remainder turns a k rounded up to 19 into 0.
    const long double turn = std::atan2(im, re) / (2 * std::acos(-1.0L)) * 19;
    const long k = std::lround(turn + (turn < 0 ? 19 : 0)) % 19;
    EXPECT_NEAR(static_cast<double>(std::hypot(re, im)), 1.0, 1e-9) << row;
    EXPECT_NEAR(static_cast<double>(turn - std::round(turn)), 0.0, 1e-8) << row;
    EXPECT_NE(k, 0) << row;
    EXPECT_FALSE(found[k]) << row;
    found[k] = true;
  }
}

TEST(ProgramTest, FailedSolveApologises) {
  // Bairstow's iteration runs out of starts at effort 0 after two quadratic factors.
  const ProgramRun run = RunTornal({"0", "K"}, "7\n-27 -76 -15 34 -37 12 -57 -56\n\n2\n1 0 1\n");
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Nothing needs masking, as no times line is printed after a failure. There is no second prompt
  // either: the program stops with the second equation still unread.
  EXPECT_EQ(run.out, std::string(kPrompt) + "\n" + kCoefficients + "\n" +
                         "The resolution can't be completed. I'm sorry.\n");
}

}  // namespace
}  // namespace tornal
