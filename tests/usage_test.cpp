/*
 * Pins the exact bytes WriteUsage sends to a stream for four UsageStyle settings. Each case pairs
 * a style with its whole expected output: optional control codes, a newline, one of the two
 * literal boxes, and a closing newline. The comparison covers the full string, so a changed blank,
 * frame character or control code fails the test, as does a change in their order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dialogue/usage.h"

namespace tornal {
namespace {

// Every row: 10 blanks, a frame character, 60 columns, a frame character.
const char kBox[] =
    "          ┌───────────── RESOLUTION OF POLYNOMIAL EQUATIONS ───────────┐\n"
    "          │                                                            │\n"
    "          │   Usage ► tornal option1 option2                           │\n"
    "          │                                                            │\n"
    "          │   where                                                    │\n"
    "          │                                                            │\n"
    "          │        option1 = 0 or 1                                    │\n"
    "          │                                                            │\n"
    "          │        option2 = K, to enter coefficients by keyboard      │\n"
    "          │                                                            │\n"
    "          │        option2 = R, to generate randomly the coefficients  │\n"
    "          │                                                            │\n"
    "          │   Example ► tornal 0 R                                     │\n"
    "          │                                                            │\n"
    "          └────────────────────────────────────────────────────────────┘\n";

// The same box for a character set other than UTF-8.
const char kAsciiBox[] =
    "          +------------- RESOLUTION OF POLYNOMIAL EQUATIONS -----------+\n"
    "          |                                                            |\n"
    "          |   Usage > tornal option1 option2                           |\n"
    "          |                                                            |\n"
    "          |   where                                                    |\n"
    "          |                                                            |\n"
    "          |        option1 = 0 or 1                                    |\n"
    "          |                                                            |\n"
    "          |        option2 = K, to enter coefficients by keyboard      |\n"
    "          |                                                            |\n"
    "          |        option2 = R, to generate randomly the coefficients  |\n"
    "          |                                                            |\n"
    "          |   Example > tornal 0 R                                     |\n"
    "          |                                                            |\n"
    "          +------------------------------------------------------------+\n";

TEST(UsageTest, Styles) {
  struct Case {
    const char* name;
    // Initialized by position below, so reordering the fields of UsageStyle would silently change
    // what the cases mean. Going by the rows, the first flag brings the bell, the second the
    // clearing sequence, and the third picks the UTF-8 box over the ASCII one.
    UsageStyle style;
    std::string expected;
  };
  // With {true, true, true} the cursor goes home, the screen is cleared, the bell sounds, and only
  // then comes the newline before the box. Clearing any later would wipe text already written.
  const Case cases[] = {
      {"plain text off a terminal", {false, false, true}, "\n" + std::string(kBox) + "\n"},
      {"clear screen and bell on a terminal", {true, true, true},
       "\x1b[H\x1b[2J\a\n" + std::string(kBox) + "\n"},
      {"the bell alone on a terminal without escapes", {true, false, true},
       "\a\n" + std::string(kBox) + "\n"},
      {"ASCII", {false, false, false}, "\n" + std::string(kAsciiBox) + "\n"},
  };
  // The trace names the failing case, and EXPECT_EQ lets the remaining ones still run.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new stream for each case keeps earlier output out of the comparison.
    std::ostringstream out;
    WriteUsage(out, c.style);
    EXPECT_EQ(out.str(), c.expected);
  }
}

}  // namespace
}  // namespace tornal
