/*
 * Drives RunProgram on string streams and a fake platform, then checks the exit status, what was
 * written to both output streams and what input was left unread. The inputs follow the dialogue's
 * line order: a degree, the coefficients, then an empty line at the pause, after which the prompt
 * comes back until the input ends. So a run over one equation shows two prompts, the second
 * meeting the end of input. Tests of refused reads and writes put a throwing stream buffer under
 * the streams and call RunProgram directly.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "program/exit_codes.h"
#include "system/stream_errors.h"
#include "tests/fake_platform.h"

namespace tornal {
namespace {

// What one run leaves behind, copied out of the streams so that it can be checked once they are
// gone.
struct Outcome {
  int status;
  std::string out;
  std::string err;
  std::string rest;  // input left unread
};

// The platform belongs to the caller, who can script its draws before the run and read what it
// recorded afterwards. The defaults describe a pipe; escapes may stay true there, since without a
// terminal no escape byte is expected.
Outcome Dialogue(const std::vector<std::string>& arguments, const std::string& input,
             FakePlatform& platform, bool terminal = false, bool escapes = true) {
  std::istringstream in(input);
  std::ostringstream out, err;
  Outcome run;
  run.status = RunProgram(arguments, {in, out, err, terminal, escapes}, platform);
  run.out = out.str();
  run.err = err.str();
  // Reading up to a NUL keeps the line ends in rest. If the run already hit the end of input,
  // getline extracts nothing and rest stays empty.
  std::getline(in, run.rest, '\0');
  return run;
}

// For runs whose platform needs no script and no inspection: each gets a fresh one, so no state
// passes between cases.
Outcome Dialogue(const std::vector<std::string>& arguments, const std::string& input) {
  FakePlatform platform;
  return Dialogue(arguments, input, platform);
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The search resumes one character after the start of each match, so overlapping matches count
// too: "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

// Matched byte for byte, odd spacing included, so a change of the program's wording must be made
// here as well.
const char kPrompt[] = "Equation's degree (from 2 to 30 )  = ";
const char kCoefficients[] = "Coefficients following the decreasing powers of 'x' : \n\n";

TEST(DialogueTest, Options) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    // Where usage is true, random is not checked.
    bool usage;
    bool random;
  };
  const Case cases[] = {
      // No valid first option: the usage screen.
      {"no arguments", {}, true, false},
      {"first option 2", {"2", "K"}, true, false},
      {"empty first option", {"", "K"}, true, false},
      {"letter", {"x"}, true, false},
      // Only the first character counts, in either case.
      {"effort alone", {"1"}, false, false},
      {"keyboard", {"1", "K"}, false, false},
      {"anything but R is the keyboard", {"1", "X"}, false, false},
      {"empty second option", {"1", ""}, false, false},
      {"lower case r", {"0", "r"}, false, true},
      {"a word", {"0", "RANDOM"}, false, true},
      {"first character of both", {"10", "Rx"}, false, true},
      {"third argument ignored", {"0", "R", "K"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One input serves both sources. Typed, it is degree 1, the coefficients of 2x - 1 and the
    // pause. With random coefficients, "2 -1" is not read as coefficients but is discarded at the
    // first of two pauses.
    const Outcome run = Dialogue(c.arguments, "1\n2 -1\n\n");
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(Contains(run.out, "RESOLUTION OF POLYNOMIAL EQUATIONS"), c.usage);
    EXPECT_EQ(Contains(run.out, kPrompt), !c.usage);
    if (c.usage) {
      EXPECT_EQ(run.rest, "1\n2 -1\n\n") << "the usage screen reads nothing";
    } else {
      // Random coefficients stand on the line after the heading; typed ones are not echoed.
      EXPECT_EQ(Contains(run.out, std::string(kCoefficients) + "\n"), !c.random);
    }
  }
}

// Asked for help, the usage box names the batch's help and the version after it; shown for
// anything else, it stands alone.
TEST(DialogueTest, HelpNamesTheOtherModes) {
  const std::string line = "For scripts: tornal --batch --help. The version: tornal --version.\n";
  for (const char* argument : {"--help", "-h"}) {
    SCOPED_TRACE(argument);
    const Outcome run = Dialogue({argument}, "");
    EXPECT_EQ(run.status, kExitSuccess);
    // Stops before the subtraction below, which is unsigned: with a shorter output it would wrap
    // and substr would throw.
    ASSERT_GT(run.out.size(), line.size());
    EXPECT_EQ(run.out.substr(run.out.size() - line.size()), line);
    EXPECT_TRUE(Contains(run.out, "RESOLUTION OF POLYNOMIAL EQUATIONS"));
  }
  // The near misses --helpx and --batchx must not bring the line, so matching a prefix is not
  // enough.
  for (const char* argument : {"--helpx", "2", "--batchx"}) {
    SCOPED_TRACE(argument);
    EXPECT_FALSE(Contains(Dialogue({argument}, "").out, "tornal --batch --help"));
  }
}

TEST(DialogueTest, Version) {
  // A second argument and a ready equation are both waiting; --version must answer without
  // starting the dialogue or touching the input.
  const Outcome run = Dialogue({"--version", "1"}, "1\n2 -1\n\n");
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_EQ(run.out, std::string("tornal ") + TORNAL_VERSION + "\n");
  EXPECT_EQ(run.rest, "1\n2 -1\n\n");
}

TEST(DialogueTest, EffortReachesTheSolve) {
  // x² - 51x: the integer scan reaches 51 at effort 1 only.
  EXPECT_EQ(Count(Dialogue({"1"}, "2\n1 -51 0\n\n").out, "Integ"), 2);
  // The roots are 0 and 51. At effort 0 one of the two rows no longer names Integ as its method.
  EXPECT_EQ(Count(Dialogue({"0"}, "2\n1 -51 0\n\n").out, "Integ"), 1);
}

TEST(DialogueTest, DegreeAndEndOfInput) {
  struct Case {
    const char* name;
    std::string input;
    int status;
    // Counts how often a degree is asked for: once at the start, again after an integer out of
    // range and again after an equation. "31\n2\n1 -3 2\n\n" makes 3.
    int prompts;
    int rangeLines;  // "The degree must be from 0 to 30."
    int tables;
    std::string err;  // part of the error message
  };
  // 1048576 blanks with no line end: the degree read has to get through them all and still see a
  // quiet end of input.
  const std::string megabyte(1 << 20, ' ');
  const Case cases[] = {
      // End of input where a degree is expected: a quiet exit.
      {"empty input", "", kExitSuccess, 1, 0, 0, ""},
      {"blanks and empty lines", " \n\t\r\n\n ", kExitSuccess, 1, 0, 0, ""},
      {"a megabyte of blanks", megabyte, kExitSuccess, 1, 0, 0, ""},
      {"after an equation", "2\n1 -3 2\n\n", kExitSuccess, 2, 0, 1, ""},
      // Integers outside 0..30 are asked again.
      {"31", "31\n2\n1 -3 2\n\n", kExitSuccess, 3, 1, 1, ""},
      {"negative", "-1\n", kExitSuccess, 2, 1, 0, ""},
      {"too long for any integer type", "99999999999999999999\n", kExitSuccess, 2, 1, 0, ""},
      {"rest of the line discarded", "40 2\n1\n1 -1\n\n", kExitSuccess, 3, 1, 1,
       "tornal: ignored \"2\" after the degree.\n"},
      // 0 and 1 are solved although the prompt names 2.
      {"degree 1", "1\n2 -1\n\n", kExitSuccess, 2, 0, 1, ""},
      {"degree 0", "0\n5\n\n", kExitSuccess, 2, 0, 1, ""},
      // Text that is not a number, or not a whole degree.
      {"word", "abc\n", kExitBadInput, 1, 0, 0, "\"abc\""},
      {"fraction", "2.5\n", kExitBadInput, 1, 0, 0, "\"2.5\""},
      {"whole number with a point", "2.0\n", kExitBadInput, 1, 0, 0,
       "tornal: the degree must be written with digits only, like 4, not \"2.0\".\n"},
      {"bad coefficient", "2\n1 x 2\n", kExitBadInput, 1, 0, 0, "\"x\""},
      {"comma", "2\n1 2,5 2\n", kExitBadInput, 1, 0, 0, "\"2,5\""},
      {"infinity", "1\ninf 1\n", kExitBadInput, 1, 0, 0, "\"inf\""},
      {"control bytes escaped", "\x01z\n", kExitBadInput, 1, 0, 0, "\"\\x01z\""},
      {"megabyte token cut", "1\n" + std::string(1 << 20, '1'), kExitBadInput, 1, 0, 0,
       "\"" + std::string(64, '1') + "...\""},
      // End of input in the middle of an equation.
      {"no coefficients", "2\n", kExitBadInput, 1, 0, 0, "ended"},
      {"one coefficient short", "2\n1 -3", kExitBadInput, 1, 0, 0, "ended"},
      {"last line without its end", "2\n1 -3 2", kExitSuccess, 2, 0, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Dialogue({"1", "K"}, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(Count(run.out, kPrompt), c.prompts);
    EXPECT_EQ(Count(run.out, "The degree must be from 0 to 30.\n"), c.rangeLines);
    EXPECT_EQ(Count(run.out, "Solution:"), c.tables);
    // An empty err demands a silent error stream; it does not mean that the text is left
    // unchecked.
    if (c.err.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_TRUE(Contains(run.err, c.err)) << run.err;
      // Keeps the message short whatever was typed: the megabyte token may appear only as its
      // first 64 digits and "...".
      EXPECT_LT(run.err.size(), 200u);
    }
  }
}

// At a terminal, input that ends in the middle of a line leaves what was typed on the screen
// without a line end: the message gets a line of its own.
TEST(DialogueTest, MessageAfterInputEndedMidLine) {
  struct Case {
    const char* name;
    std::string input;
    bool terminal;
    std::string outEnd;
  };
  // The tail of the coefficient heading. Output must stop right after it, or after one more line
  // end where the cursor was left mid-line.
  const std::string heading = "'x' : \n\n";
  // The extra line end is due when a terminal's coefficient line breaks off, as in "2\n1 -3", but
  // not after "2\n1 -3\n". For the input "2" the degree line is unended too, yet the heading
  // written since has already brought the cursor to a line start.
  const Case cases[] = {
      {"terminal, mid-line", "2\n1 -3", true, heading + "\n"},
      {"terminal, mid-line after blanks", "2\n1 -3 ", true, heading + "\n"},
      {"terminal, a bad number mid-line", "2\n1 x", true, heading + "\n"},
      {"terminal, at a line start", "2\n1 -3\n", true, heading},
      {"terminal, the degree line ended by Ctrl-D", "2", true, heading},
      {"pipe, mid-line", "2\n1 -3", false, heading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform platform;
    const Outcome run = Dialogue({"1", "K"}, c.input, platform, c.terminal);
    EXPECT_EQ(run.status, kExitBadInput);
    ASSERT_GE(run.out.size(), c.outEnd.size());
    EXPECT_EQ(run.out.substr(run.out.size() - c.outEnd.size()), c.outEnd);
  }
}

// Discarded text that is not blank is named on the error stream; reading goes on as if it
// were blank.
TEST(DialogueTest, WarningsForDiscardedText) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int tables;
    std::string err;
  };
  // 64 characters is where a quote is cut. The row using it types 66 and a blank, and must get
  // these 64 and "...".
  const std::string cut(64, 'x');
  // In the row with the empty line missing, the pause swallows "3", so the "2" after it is read as
  // the next degree and a second table still follows.
  const Case cases[] = {
      {"after the degree", {"1", "K"}, "2 x\n1 -3 2\n\n", 1,
       "tornal: ignored \"x\" after the degree.\n"},
      {"a coefficient too many", {"1", "K"}, "2\n1 0 -1 7\n\n", 1,
       "tornal: ignored \"7\" after the last coefficient.\n"},
      {"the empty line missing", {"1", "K"}, "2\n1 -3 2\n3\n2\n1 -3 2\n\n", 2,
       "tornal: ignored \"3\" at the pause.\n"},
      {"after every-number-is-a-root", {"1", "K"}, "1\n0 0 x\n\n", 0,
       "tornal: ignored \"x\" after the last coefficient.\n"},
      // Every draw of the fake platform is 0, so no table.
      {"random, at both reads", {"1", "R"}, "1\n a b \n c\n", 0,
       "tornal: ignored \"a b\" at the pause.\ntornal: ignored \"c\" at the pause.\n"},
      {"cut like an error quote", {"1", "K"}, "1\n1 -1 " + cut + "yz \n\n", 1,
       "tornal: ignored \"" + cut + "...\" after the last coefficient.\n"},
      {"blanks, tabs and carriage returns are no text", {"1", "K"},
       "2 \t\r\n1 -3 2 \t \r\n \r\n", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Dialogue(c.arguments, c.input);
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(Count(run.out, "Solution:"), c.tables);
    // Compared whole, so an extra, missing or reordered warning fails.
    EXPECT_EQ(run.err, c.err);
  }
  // At a terminal the warning after the coefficients does not run on from the times.
  FakePlatform platform;
  // The same kind of surplus number as above, now with the terminal flag set: a line end must
  // separate the times from the warning.
  const Outcome run = Dialogue({"1", "K"}, "1\n1 -1 7\n\n", platform, true);
  EXPECT_TRUE(Contains(run.out, "End at  9: 5: 3: 8  \n")) << run.out;
}

// Pins each byte of a piped run on (x - 1)(x - 2). Typed input is not echoed, so the line end
// after each prompt is the program's own, including the last one, written when the input ends.
TEST(DialogueTest, WholeOutputOfOneEquation) {
  const Outcome run = Dialogue({"1", "K"}, "2\n1 -3 2\n\n");
  const char rule[] = "-----------------------------------------------------------------\n";
  EXPECT_EQ(run.out,
            std::string(kPrompt) + "\n" + kCoefficients + "\n" + "Solution:\n\n" + rule +
                "   #         real part        imaginary part     test   method  \n" + rule +
                "   1        1.0000000000        0.0000000000       R     Integ\n"
                "   2        2.0000000000        0.0000000000       R     Integ\n" +
                rule + "\n" +
                "   Begin at  9: 5: 3: 7                    End at  9: 5: 3: 8  \n" + kPrompt +
                "\n");
}

TEST(DialogueTest, ZeroLeadingCoefficients) {
  struct Case {
    const char* name;
    std::string input;
    std::string line;  // the line that says what happened
    // Tables and rows expected from the case's own equation; the checks add 1 for the x - 1 that
    // follows.
    int tables;
    int rows;
  };
  const std::string lowered = "The leading coefficient is 0: solving the equation of degree ";
  const std::string everyNumber = "Every number is a root of this equation.\n";
  // For "0 0 5" both zeros are dropped, leaving degree 0 and a table without rows. For "0 0 0"
  // nothing is left to lead, so the message replaces the table.
  const Case cases[] = {
      {"one zero", "2\n0 1 -2\n\n", lowered + "1.\n", 1, 1},
      {"negative zero", "3\n-0 0 1 -2\n\n", lowered + "1.\n", 1, 1},
      {"down to a constant", "2\n0 0 5\n\n", lowered + "0.\n", 1, 0},
      {"all zero", "2\n0 0 0\n\n", everyNumber, 0, 0},
      {"degree 0 zero", "0\n0\n\n", everyNumber, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // x - 1 follows, so every case must have made its two line reads.
    const Outcome run = Dialogue({"1", "K"}, c.input + "1\n1 -1\n\n");
    EXPECT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(Count(run.out, c.line), 1);
    EXPECT_EQ(Count(run.out, "Solution:"), c.tables + 1);
    // A row is recognised by the R in its test column together with the blanks around it.
    EXPECT_EQ(Count(run.out, "       R     "), c.rows + 1);
    // One prompt for the case, one for x - 1 and one that meets the end of input.
    EXPECT_EQ(Count(run.out, kPrompt), 3);
  }
}

TEST(DialogueTest, RandomCoefficients) {
  FakePlatform platform;
  // Pairs of (sign draw, magnitude draw); an odd sign draw means minus. The leading
  // coefficient draws 0 twice before -12.
  platform.script = {3, 0, 8, 0, 5, 12, 7, 40, 2, 99, 9, 0};
  // Random coefficients need two empty lines for each equation, one more than typed ones.
  const Outcome run = Dialogue({"0", "R"}, "2\n\n\n1\n\n\n", platform);
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_TRUE(Contains(run.out, std::string(kCoefficients) + "-12  -40  99  \n\n")) << run.out;
  // The script goes round: (9, 0), (3, 0), (8, 0) are 0 as well.
  EXPECT_TRUE(Contains(run.out, std::string(kCoefficients) + "-12  -40  \n\n")) << run.out;
  EXPECT_EQ(Count(run.out, "Solution:"), 2);
  // One seeding for each equation, not for each draw: the redraws of a zero leading coefficient do
  // not seed again.
  EXPECT_EQ(platform.seeds, 2);
  // Sign first, then magnitude, for every draw.
  ASSERT_EQ(platform.ranges.size(), 20u);
  // The 20 draws are ten pairs. The first equation takes five: 0, 0, -12, -40, 99. The second
  // takes the last pair of the script, then starts over: 0, 0, 0, -12, -40.
  for (std::size_t i = 0; i < platform.ranges.size(); ++i) {
    EXPECT_EQ(platform.ranges[i], i % 2 == 0 ? 10 : 100) << "draw " << i;
  }
}

// With no nonzero draw to come, the redraws must give up and accept 0 as the leading coefficient,
// or the run would never end. Degree 3 then shows four zeros.
TEST(DialogueTest, RandomLeadingZeroForeverEndsTheRedraws) {
  FakePlatform platform;  // every draw is 0
  const Outcome run = Dialogue({"0", "R"}, "3\n\n\n", platform);
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_TRUE(Contains(run.out, "Every number is a root of this equation.\n"));
  EXPECT_TRUE(Contains(run.out, "0  0  0  0  \n"));
}

TEST(DialogueTest, TerminalOnlyBytes) {
  struct Case {
    const char* name;
    bool terminal;
    bool escapes;
  };
  const Case cases[] = {
      {"pipe", false, true}, {"terminal", true, true}, {"terminal without escapes", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform platform;
    // Clearing the screen needs both flags; the pause text and its carriage return need only the
    // terminal.
    const bool clears = c.terminal && c.escapes;
    const Outcome run =
        Dialogue({"1", "K"}, "2\n1 -3 2\n\n", platform, c.terminal, c.escapes);
    EXPECT_EQ(Count(run.out, "\x1b[H\x1b[2J"), clears ? 2 : 0);
    EXPECT_EQ(Contains(run.out, "\x1b"), clears);
    // The carriage return takes the cursor back to the line start, so the times are written over
    // the pause text.
    EXPECT_EQ(Contains(run.out, "Press [ENTER] to continue \r   Begin at"), c.terminal);
    EXPECT_EQ(Contains(run.out, "Press"), c.terminal);
    EXPECT_EQ(Contains(run.out, "\r"), c.terminal);
    EXPECT_EQ(platform.pauses, c.terminal ? std::vector<int>{1500} : std::vector<int>{});
    // This run shares the platform, so it comes after the check of the pauses, which it could
    // otherwise disturb.
    const std::string usage = Dialogue({}, "", platform, c.terminal, c.escapes).out;
    // Position 0 means that the output begins with this text: the bell sounds at a terminal even
    // without escapes, while a pipe gets a bare line end.
    EXPECT_EQ(usage.find(clears ? "\x1b[H\x1b[2J\a\n" : c.terminal ? "\a\n" : "\n"), 0u);
  }
}

// Takes limit characters, then refuses every write as a full disk does.
class FullOutput : public std::streambuf {
 public:
  explicit FullOutput(std::size_t limit) : limit_(limit) {}
  const std::string& written() const { return written_; }

 protected:
  // No put area is ever set, so each character written arrives here and the limit is exact; limit
  // 0 refuses the very first one.
  int_type overflow(int_type c) override {
    // A standard output stream catches what its buffer throws and sets badbit; it passes the
    // exception on only if badbit is in its exception mask.
    if (written_.size() >= limit_) throw WriteError(ENOSPC);
    written_ += traits_type::to_char_type(c);
    return c;
  }

 private:
  std::size_t limit_;
  std::string written_;
};

// Hands out its text, then refuses to read as a device with a fault does.
class FailingInput : public std::streambuf {
 public:
  // The get area points into the member text_, so the object must own the text and a copy would
  // still read from the original. An empty text gives an empty area, and the first read goes
  // straight to underflow.
  explicit FailingInput(std::string text) : text_(std::move(text)) {
    setg(&text_[0], &text_[0], &text_[0] + text_.size());
  }

 protected:
  // Called once the text is used up, so the fault strikes exactly where an ordinary stream would
  // report its end.
  int_type underflow() override { throw ReadError(EIO); }

 private:
  std::string text_;
};

TEST(DialogueTest, RefusedWriteEndsTheRunAtOnce) {
  const std::size_t limits[] = {0, 50, 300};  // in the prompt, the heading, the table
  for (std::size_t limit : limits) {
    SCOPED_TRACE(limit);
    std::istringstream in("2\n1 -3 2\n\n2\n1 -3 2\n\n");
    FullOutput full(limit);
    std::ostream out(&full);
    std::ostringstream err;
    FakePlatform platform;
    EXPECT_EQ(RunProgram({"1", "K"}, {in, out, err, false}, platform), kExitIoError);
    EXPECT_EQ(err.str(), "tornal: cannot write the output: No space left on device\n");
    // Shows that writing went on up to the limit, not that the run then stopped, as later writes
    // would be refused too. The unread input below shows that.
    EXPECT_EQ(full.written().size(), limit);
    std::string rest;
    std::getline(in, rest, '\0');
    // Its first line end is the first equation's pause, so the run must stop before that read,
    // even when the refusal comes as late as the table.
    const std::string second = "\n2\n1 -3 2\n\n";
    ASSERT_GE(rest.size(), second.size()) << "the second equation is not read";
    EXPECT_EQ(rest.substr(rest.size() - second.size()), second);
  }
  // The usage box as well.
  std::istringstream in;
  FullOutput full(100);
  std::ostream out(&full);
  std::ostringstream err;
  FakePlatform platform;
  EXPECT_EQ(RunProgram({}, {in, out, err, false}, platform), kExitIoError);
  EXPECT_EQ(err.str(), "tornal: cannot write the output: No space left on device\n");
}

TEST(DialogueTest, RefusedReadEndsTheRun) {
  const char* inputs[] = {"", "2\n1 -3", "2\n1 -3 2\n"};  // at a prompt, inside, at the pause
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    FailingInput failing(input);
    std::istream in(&failing);
    std::ostringstream out, err;
    FakePlatform platform;
    EXPECT_EQ(RunProgram({"1", "K"}, {in, out, err, false}, platform), kExitIoError);
    // A fault must not pass for the end of input: with ordinary streams "" exits with success and
    // "2\n1 -3" with kExitBadInput, while here both give kExitIoError.
    EXPECT_EQ(err.str(), "tornal: cannot read the input: Input/output error\n");
    EXPECT_TRUE(Contains(out.str(), kPrompt)) << "what came before is written";
  }
}

}  // namespace
}  // namespace tornal
