#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "console/keyboard.h"

namespace tornal {
namespace {

// Hands out its text one character per refill and counts refills asked for after the end,
// as a terminal would be asked again after Ctrl-D.
class CountingInput : public std::streambuf {
 public:
  explicit CountingInput(std::string text) : text_(std::move(text)) {}
  int readsAfterEnd() const { return readsAfterEnd_; }

 protected:
  int_type underflow() override {
    if (position_ >= text_.size()) {
      if (ended_) ++readsAfterEnd_;
      ended_ = true;
      return traits_type::eof();
    }
    current_ = text_[position_++];
    setg(&current_, &current_, &current_ + 1);
    return traits_type::to_int_type(current_);
  }

 private:
  std::string text_;
  std::size_t position_ = 0;
  char current_ = 0;
  bool ended_ = false;
  int readsAfterEnd_ = 0;
};

// "|" stands for a DiscardLine between tokens.
std::vector<std::string> Tokens(const std::string& input, const std::string& script) {
  std::istringstream in(input);
  std::ostringstream prompts;
  Keyboard keyboard(in, prompts);
  std::vector<std::string> tokens;
  std::string token;
  for (char step : script) {
    if (step == '|') {
      keyboard.DiscardLine();
    } else if (keyboard.ReadToken(token) == TokenStatus::kToken) {
      tokens.push_back(token);
    } else {
      tokens.push_back("<end>");
    }
  }
  return tokens;
}

TEST(KeyboardTest, TokensAndLines) {
  struct Case {
    const char* name;
    std::string input;
    std::string script;  // "t" reads a token, "|" discards a line
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Separators: blanks, tabs, line ends with or without a carriage return.
      {"separators", "  2\t-3\r\n\n 4\r", "tttt", {"2", "-3", "4", "<end>"}},
      {"carriage return alone", "1\r2", "tt", {"1", "2"}},
      {"other bytes belong to the token", "1\v2 3\f", "tt", {"1\v2", "3\f"}},
      // The token's own line stays open until it is discarded.
      {"rest of line discarded", "2 junk\n7", "t|t", {"2", "7"}},
      {"line end right after token", "2\n7\n", "t|t", {"2", "7"}},
      {"crlf is one line end", "5\r\nnext", "t|t", {"5", "next"}},
      {"discard waits for the next line", "2\n\n7", "t||t", {"2", "7"}},
      // End of input.
      {"empty input", "", "t", {"<end>"}},
      {"only blanks and line ends", " \n\t\r\n ", "t", {"<end>"}},
      {"token ended by the input's end", "12", "t|||t", {"12", "<end>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Tokens(c.input, c.script), c.expected);
  }
}

TEST(KeyboardTest, LongTokensAreCut) {
  std::string token;
  {
    std::istringstream in(std::string(kMaxTokenLength, '7') + " 1");
    std::ostringstream prompts;
    Keyboard keyboard(in, prompts);
    EXPECT_EQ(keyboard.ReadToken(token), TokenStatus::kToken);
    EXPECT_EQ(token.size(), kMaxTokenLength);
  }
  {
    // A megabyte without a line end is not read to its end.
    std::istringstream in(std::string(1 << 20, '7'));
    std::ostringstream prompts;
    Keyboard keyboard(in, prompts);
    EXPECT_EQ(keyboard.ReadToken(token), TokenStatus::kTooLong);
    EXPECT_EQ(token.size(), kMaxTokenLength + 1);
  }
}

TEST(KeyboardTest, NeverReadsAgainAfterTheEnd) {
  const char* inputs[] = {"", "1 2", "1\n", "  \n"};
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    CountingInput source(input);
    std::istream in(&source);
    std::ostringstream prompts;
    Keyboard keyboard(in, prompts);
    std::string token;
    for (int i = 0; i < 3; ++i) {
      keyboard.ReadToken(token);
      keyboard.DiscardLine();
    }
    EXPECT_EQ(source.readsAfterEnd(), 0);
  }
}

}  // namespace
}  // namespace tornal
