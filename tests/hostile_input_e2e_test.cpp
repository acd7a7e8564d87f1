// The built program on typed input meant to break it: huge lines and numbers, bytes that are
// not text, numbers at and beyond the limits of the type, foreign line ends and separators.
// Every run must end by itself with its defined outcome, also when its input cannot be read or
// its output cannot be written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program_runner.h"
#include "tests/shared_fixtures.h"

namespace tornal {
namespace {

const char kPrompt[] = "Equation's degree (from 2 to 30 )  = ";
const char kApology[] = "The resolution can't be completed. I'm sorry.\n";
const char kAskedAgain[] = "The degree must be from 0 to 30.\n";
const std::string kMegabyte(1 << 20, ' ');

TEST(HostileInputTest, DefinedOutcomes) {
  struct Case {
    const char* name;
    std::string input;
    int status;
    std::vector<std::string> out;  // parts of the output
    std::string err;               // part of the error stream; empty: nothing there
  };
  const std::string thousandsOfDigits = "1" + std::string(2000, '0');
  const Case cases[] = {
      // Long lines: a token is cut off after 4096 characters, blanks are skipped however many.
      {"a megabyte of digits", "2\n1 " + std::string(1 << 20, '7'), 106, {}, "...\" is not"},
      {"a megabyte of blanks after the equation", "2\n1 -3 2" + kMegabyte, 0,
       {"   2        2.0000000000"}, ""},
      {"a megabyte of blanks before the degree", kMegabyte + "2\n1 -3 2\n\n", 0,
       {"   2        2.0000000000"}, ""},
      {"a megabyte of blanks, then the end", kMegabyte, 0, {kPrompt}, ""},
      // Thousands of digits: a number while the value fits the type (the field widens to
      // hold its 2001 digits), a degree out of range.
      {"a coefficient of 2001 digits", "2\n1 " + thousandsOfDigits + " 1\n\n", 0,
       {"   2 -" + std::string(19, '9'), "R     SecDg"}, ""},
      {"a fraction of 3000 digits", "1\n3 0." + std::string(3000, '3') + "\n\n", 0,
       {"  -0.1111111111"}, ""},
      {"a coefficient of 5000 digits", "1\n1 " + std::string(5000, '9') + "\n", 106, {},
       "is not a number"},
      {"a degree of 2001 digits", thousandsOfDigits + "\n", 0, {kAskedAgain}, ""},
      // Bytes that are no number: quoted, control characters escaped.
      {"a NUL byte", std::string("2\n1 \0 2\n", 8), 106, {}, "\"\\x00\" is not a number"},
      {"a NUL byte in a number", std::string("2\n1 2\0 2\n", 9), 106, {}, "\"2\\x00\""},
      {"invalid UTF-8", "2\n1 \xff\xfe 2\n", 106, {}, "\"\\xFF\\xFE\" is not a number"},
      {"valid UTF-8", "2\n1 \xc2\xbd 2\n", 106, {}, "\"\xc2\xbd\" is not a number"},
      {"a NUL byte as the degree", std::string("\0\n", 2), 106, {}, "\"\\x00\""},
      // The limits of the type: beyond its range no number, below it zero.
      {"1e99999 as a coefficient", "2\n1 1e99999 2\n", 106, {}, "\"1e99999\" is not a number"},
      {"1e99999 as the degree", "1e99999\n", 106, {}, "\"1e99999\" is not a number"},
      {"1e-99999 is zero", "2\n1 1e-99999 -4\n\n", 0, {"  -2.0000000000"}, ""},
      // Negative zero: a degree of 0, a zero coefficient.
      {"-0 as the degree", "-0\n-0\n\n", 0, {"Every number is a root of this equation.\n"}, ""},
      {"-0 as the leading coefficient", "2\n-0 1 -2\n\n", 0,
       {"The leading coefficient is 0: solving the equation of degree 1.\n"}, ""},
      {"-0 as the constant", "2\n1 -2 -0\n\n", 0, {"   2        2.0000000000"}, ""},
      // A degree far beyond any integer type is asked again.
      {"degree 99999999999999999999", "99999999999999999999\n2\n1 -3 2\n\n", 0,
       {std::string(kPrompt) + "\n" + kAskedAgain + kPrompt, "   2        2.0000000000"}, ""},
      // Text thrown away is named, and reading goes on as if it were not there.
      {"a coefficient too many", "2\n1 0 -1 7\n\n", 0, {"   2       -1.0000000000"},
       "tornal: ignored \"7\" after the last coefficient.\n"},
      {"an empty line missing", "2\n1 -3 2\n3\n2\n1 -3 2\n\n", 0, {"   2        2.0000000000"},
       "tornal: ignored \"3\" at the pause.\n"},
      // p² or 4q beyond the range of the type: the closed form scales, the roots are found.
      {"p squared beyond the range", "2\n1 1e3000 1\n\n", 0,
       {"   1       -0.0000000000        0.0000000000       R     SecDg"}, ""},
      {"4q beyond the range", "2\n1 0 1e4932\n\n", 0, {"       R     SecDg\n   2"}, ""},
      // A root beyond the range: no infinite root, the apology instead.
      {"roots beyond the range", "2\n1e-4000 1e4000 1\n\n", 0, {kApology}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunTornal({"1", "K"}, c.input);
    ASSERT_TRUE(run.exited) << "killed or timed out";
    EXPECT_EQ(run.status, c.status);
    for (const std::string& part : c.out) {
      EXPECT_TRUE(Contains(run.out, part)) << part.substr(0, 200);
    }
    if (c.err.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_TRUE(Contains(run.err, c.err)) << run.err;
    }
  }
}

// Carriage returns and tabs separate numbers like blanks and line ends: the output is the
// same as for the plain input.
TEST(HostileInputTest, ForeignSeparators) {
  struct Case {
    const char* name;
    std::string input;
    std::string plain;
  };
  const Case cases[] = {
      {"CR-LF line ends", "2\r\n1 -3 2\r\n\r\n3\r\n1 0 1 1\r\n\r\n",
       "2\n1 -3 2\n\n3\n1 0 1 1\n\n"},
      {"a CR at the end of the input", "2\r\n1 -3 2\r", "2\n1 -3 2\n"},
      {"tabs between numbers", "2\t\n1\t-3\t2\n\n3\n\t1\t\t0 1\t1\n\n",
       "2\n1 -3 2\n\n3\n1 0 1 1\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun expected = RunTornal({"1", "K"}, c.plain);
    const ProgramRun run = RunTornal({"1", "K"}, c.input);
    ASSERT_TRUE(expected.exited && run.exited) << "killed or timed out";
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(MaskTimes(run.out), MaskTimes(expected.out));
    EXPECT_TRUE(Contains(run.out, "R     Integ")) << run.out;
  }
}

// A refused read or write ends the program at once with one line and status 74; a closed pipe
// with the default SIGPIPE ends it quietly, as the signal does.
TEST(HostileInputTest, InputAndOutputErrors) {
  struct Case {
    const char* name;
    std::string command;  // "; echo $? >&2" reports the program's status inside a pipeline
    std::string input;
    std::string err;  // the whole error stream
  };
  const std::string oneEquation = "4\n1 -3 6 -12 8\n\n";
  std::string manyEquations;  // far more output than a pipe holds
  for (int i = 0; i < 3000; ++i) manyEquations += oneEquation;
  const Case cases[] = {
      // Output that cannot be written, for the dialogue and for the usage box.
      {"a full device", "\"$TORNAL\" 1 K >/dev/full; echo $? >&2", oneEquation,
       "tornal: cannot write the output: No space left on device\n74\n"},
      {"the usage box to a full device", "\"$TORNAL\" >/dev/full; echo $? >&2", "",
       "tornal: cannot write the output: No space left on device\n74\n"},
      {"output closed", "\"$TORNAL\" 1 K >&-; echo $? >&2", oneEquation,
       "tornal: cannot write the output: Bad file descriptor\n74\n"},
      {"a closed pipe, SIGPIPE ignored",
       "trap '' PIPE; { \"$TORNAL\" 1 K; echo $? >&2; } | head -1 >/dev/null", manyEquations,
       "tornal: cannot write the output: Broken pipe\n74\n"},
      {"a closed pipe, SIGPIPE as usual",
       "{ \"$TORNAL\" 1 K; echo $? >&2; } | head -1 >/dev/null", manyEquations, "141\n"},
      // Input that cannot be read.
      {"a directory as input", "\"$TORNAL\" 1 K </; echo $? >&2", "",
       "tornal: cannot read the input: Is a directory\n74\n"},
      {"input closed", "\"$TORNAL\" 1 K <&-; echo $? >&2", "",
       "tornal: cannot read the input: Bad file descriptor\n74\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunShell(c.command, c.input);
    ASSERT_TRUE(run.exited) << "killed or timed out";
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
}  // namespace tornal
