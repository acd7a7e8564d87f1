/*
 * Runs Keyboard over in-memory streams and checks how it splits input into tokens and lines. The
 * tests mix ReadToken, which skips line ends on its way to a token, with DiscardLine, which
 * consumes the rest of the current line and returns its text. Plain cases use string streams; the
 * stream buffers defined here count refills and flushes instead, which shows the calls that would
 * wait at a terminal or a pipe.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "dialogue/keyboard.h"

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
      // The first report of the end is legitimate and sets ended_ without being counted; only
      // later requests add to the count.
      if (ended_) ++readsAfterEnd_;
      ended_ = true;
      return traits_type::eof();
    }
    current_ = text_[position_++];
    // The get area is one character long, so the next character needs another underflow. It points
    // into the member current_, which outlives this call.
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
  for (char step : script) {
    if (step == '|') {
      keyboard.DiscardLine();
    } else if (keyboard.ReadToken() == TokenStatus::kToken) {
      tokens.push_back(keyboard.token());
    } else {
      // Every status but kToken lands here, kTooLong too, so the inputs must keep their tokens
      // within kMaxTokenLength.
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
  // In "2\n\n7" with "t||t", the first discard closes the line of the 2 and the second consumes
  // the empty line, which leaves 7 for the last read.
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
  {
    // The limit is inclusive: exactly kMaxTokenLength characters still make a kToken.
    std::istringstream in(std::string(kMaxTokenLength, '7') + " 1");
    std::ostringstream prompts;
    Keyboard keyboard(in, prompts);
    EXPECT_EQ(keyboard.ReadToken(), TokenStatus::kToken);
    EXPECT_EQ(keyboard.token().size(), kMaxTokenLength);
  }
  {
    // A megabyte without a line end is not read to its end.
    std::istringstream in(std::string(1 << 20, '7'));
    std::ostringstream prompts;
    Keyboard keyboard(in, prompts);
    EXPECT_EQ(keyboard.ReadToken(), TokenStatus::kTooLong);
    // A cut token keeps one character more than the limit, so its size alone tells it from the
    // longest accepted one.
    EXPECT_EQ(keyboard.token().size(), kMaxTokenLength + 1);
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
    // Three rounds go well past the end. With "1 2", the first DiscardLine already meets it, and
    // the four calls that follow must not touch the source.
    for (int i = 0; i < 3; ++i) {
      keyboard.ReadToken();
      keyboard.DiscardLine();
    }
    EXPECT_EQ(source.readsAfterEnd(), 0);
  }
}

// Hands out one chunk per refill, as a pipe delivers what its writer sent, and counts refills.
class ChunkedInput : public std::streambuf {
 public:
  explicit ChunkedInput(std::vector<std::string> chunks) : chunks_(std::move(chunks)) {}
  int refills() const { return refills_; }

 protected:
  int_type underflow() override {
    // The refill that finds the end is counted too.
    ++refills_;
    if (next_ >= chunks_.size()) return traits_type::eof();
    std::string& chunk = chunks_[next_++];
    // The whole chunk becomes readable at once, in place inside chunks_. Chunks must not be empty,
    // as chunk[0] is handed out as the next character.
    setg(&chunk[0], &chunk[0], &chunk[0] + chunk.size());
    return traits_type::to_int_type(chunk[0]);
  }

 private:
  std::vector<std::string> chunks_;
  std::size_t next_ = 0;
  int refills_ = 0;
};

// Counts the flushes of the prompts.
class FlushCounter : public std::streambuf {
 public:
  int flushes() const { return flushes_; }

 protected:
  int sync() override {
    ++flushes_;
    // Zero reports success; -1 would make the flush set badbit on the prompts stream.
    return 0;
  }

 private:
  int flushes_ = 0;
};

TEST(KeyboardTest, FlushesOnlyBeforeAReadThatWaits) {
  struct Case {
    const char* name;
    std::vector<std::string> chunks;
  };
  const Case cases[] = {
      {"all input at once", {"2\n1 -3 2\n\n2\n1 0 -1\n\n"}},
      {"one equation at a time", {"2\n1 -3 2\n\n", "2\n1 0 -1\n\n"}},
      {"a line at a time", {"2\n", "1 -3 2\n", "\n", "2\n", "1 0 -1\n", "\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChunkedInput source(c.chunks);
    std::istream in(&source);
    FlushCounter counter;
    std::ostream prompts(&counter);
    Keyboard keyboard(in, prompts);
    // One round reads the first line's token and closes that line, reads three tokens and closes
    // theirs, then discards the blank line.
    for (int equation = 0; equation < 2; ++equation) {
      keyboard.ReadToken();
      keyboard.DiscardLine();
      for (int i = 0; i < 3; ++i) keyboard.ReadToken();
      keyboard.DiscardLine();
      keyboard.DiscardLine();
    }
    EXPECT_EQ(keyboard.ReadToken(), TokenStatus::kEnd);
    // One flush for each refill: none is missing before a read that could wait, and none is spent
    // while buffered input remains.
    EXPECT_EQ(counter.flushes(), source.refills());
    // The extra refill is the one that finds the end, so six single-line chunks give seven.
    EXPECT_EQ(source.refills(), static_cast<int>(c.chunks.size()) + 1);
  }
}

TEST(KeyboardTest, DiscardedText) {
  struct Case {
    const char* name;
    std::string input;
    std::string discarded;  // what the DiscardLine after the first token returns
  };
  // Discarded text is cut at the same length as a token that is too long.
  const std::string cut(kMaxTokenLength + 1, 'x');
  const Case cases[] = {
      {"nothing after the token", "7\n", ""},
      {"blanks, tabs and a carriage return", "7 \t \r\n", ""},
      {"one word", "7 8\n", "8"},
      {"from the first to the last non-blank", "7 \t8  9 \r\n", "8  9"},
      {"at the end of the input", "7  8 9", "8 9"},
      {"long text is cut", "7 " + std::string(1 << 16, 'x') + "\n", cut},
      {"long blanks inside are cut as well", "7 x" + std::string(1 << 16, ' ') + "y\n",
       "x" + std::string(kMaxTokenLength, ' ')},
      {"long blanks at the end are not text", "7 x" + std::string(1 << 16, ' ') + "\n", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    std::ostringstream prompts;
    Keyboard keyboard(in, prompts);
    keyboard.ReadToken();
    EXPECT_EQ(keyboard.DiscardLine(), c.discarded);
    // Text beyond the cut must still be consumed: a "y" left behind after the long blanks would
    // come back as a token here.
    EXPECT_EQ(keyboard.ReadToken(), TokenStatus::kEnd);
  }
}

// The last "t" of each script runs into the end of the input, and the state is read after it.
// Trailing blanks leave the line open, while a line end or a DiscardLine closes it.
TEST(KeyboardTest, EndedMidLine) {
  struct Case {
    const char* name;
    std::string input;
    std::string script;  // "t" reads a token, "|" discards a line
    bool midLine;
  };
  const Case cases[] = {
      {"after a token", "1 -3", "ttt", true},
      {"after blanks", "1 -3  ", "ttt", true},
      {"after a line end", "1 -3\n", "ttt", false},
      {"a discarded line is finished", "2", "t|t", false},
      {"nothing typed", "", "t", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    std::ostringstream prompts;
    Keyboard keyboard(in, prompts);
    for (char step : c.script) {
      if (step == '|') {
        keyboard.DiscardLine();
      } else {
        keyboard.ReadToken();
      }
    }
    EXPECT_EQ(keyboard.EndedMidLine(), c.midLine);
  }
}

}  // namespace
}  // namespace tornal
