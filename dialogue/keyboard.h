// Keyboard input for the dialogue: numbers one token at a time and the discarding of lines.
// Once the input has ended it is never read again, so a terminal is not asked twice.
#ifndef TORNAL_DIALOGUE_KEYBOARD_H_
#define TORNAL_DIALOGUE_KEYBOARD_H_

#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include "number_text/numbers.h"

namespace tornal {

// A longer token is not read to its end.
constexpr std::size_t kMaxTokenLength = kMaxNumberLength;

enum class TokenStatus {
  kToken,    // token() holds the whole token
  kTooLong,  // token() holds its first kMaxTokenLength + 1 characters
  kEnd,      // the input ended before a token began
};

class Keyboard {
 public:
  // prompts is flushed before every read that may wait for more input, and only then: while
  // the next input is already buffered, the output stays in its buffer too.
  Keyboard(std::istream& in, std::ostream& prompts);

  // Skips blanks, tabs and line ends (a carriage return counts as one), then reads the
  // characters up to the next of them into token(). The character that ends the token is
  // left unread, so the line stays open.
  TokenStatus ReadToken();

  // Reads and discards the rest of the current line and its line end; returns at end of input.
  // Returns what it discarded from the first to the last character that is not a blank, tab
  // or carriage return, cut like a token: empty when the rest of the line was blank.
  const std::string& DiscardLine();

  // The last token read, or the text the last DiscardLine returned; kept until the next read.
  const std::string& token() const { return token_; }

  // The input ended after part of a line that no DiscardLine has finished: at a terminal, what
  // was typed before Ctrl-D still stands on the screen without a line end.
  bool EndedMidLine() const { return ended_ && lineOpen_; }

 private:
  int Peek();
  void Consume(int c);

  std::streambuf* buffer_;
  std::ostream& prompts_;
  bool ended_;
  bool lineOpen_ = false;
  // Reserved once for the longest token it may hold, so reading never allocates.
  std::string token_;
};

}  // namespace tornal

#endif  // TORNAL_DIALOGUE_KEYBOARD_H_
