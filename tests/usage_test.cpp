#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/usage.h"

namespace tornal {
namespace {

// Every row: 10 blanks, a frame character, 60 columns, a frame character.
const char kBox[] =
    "          ┌───────────── RESOLUTION OF POLYNOMIAL EQUATIONS ───────────┐\n"
    "          │                                                            │\n"
    "          │   Usage ► TORNAL option1 option2                           │\n"
    "          │                                                            │\n"
    "          │   where                                                    │\n"
    "          │                                                            │\n"
    "          │        option1 = 0 or 1                                    │\n"
    "          │                                                            │\n"
    "          │        option2 = K, to enter coefficients by keyboard      │\n"
    "          │                                                            │\n"
    "          │        option2 = R, to generate ramdomly the coefficients  │\n"
    "          │                                                            │\n"
    "          │   Example ► TORNAL 0 R                                     │\n"
    "          │                                                            │\n"
    "          └────────────────────────────────────────────────────────────┘\n";

std::string Usage(bool terminal) {
  std::ostringstream out;
  WriteUsage(out, terminal);
  return out.str();
}

TEST(UsageTest, PlainTextOffTerminal) { EXPECT_EQ(Usage(false), "\n" + std::string(kBox) + "\n"); }

TEST(UsageTest, ClearScreenAndBellOnTerminal) {
  EXPECT_EQ(Usage(true), "\x1b[H\x1b[2J\a\n" + std::string(kBox) + "\n");
}

}  // namespace
}  // namespace tornal
