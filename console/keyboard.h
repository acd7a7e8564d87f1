// Keyboard input for the dialogue: numbers one token at a time and the discarding of lines.
// Once the input has ended it is never read again, so a terminal is not asked twice.
#ifndef TORNAL_CONSOLE_KEYBOARD_H_
#define TORNAL_CONSOLE_KEYBOARD_H_

#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

namespace tornal {

// No number needs this many characters; a longer token is not read to its end.
constexpr std::size_t kMaxTokenLength = 4096;

enum class TokenStatus {
  kToken,    // token holds the whole token
  kTooLong,  // token holds its first kMaxTokenLength + 1 characters
  kEnd,      // the input ended before a token began
};

class Keyboard {
 public:
  // prompts is flushed before every read that may wait for the user.
  Keyboard(std::istream& in, std::ostream& prompts);

  // Skips blanks, tabs and line ends (a carriage return counts as one), then reads the
  // characters up to the next of them. The character that ends the token is left unread, so
  // the line stays open.
  TokenStatus ReadToken(std::string& token);

  // Reads and discards the rest of the current line and its line end; returns at end of input.
  void DiscardLine();

 private:
  int Peek();

  std::streambuf* buffer_;
  std::ostream& prompts_;
  bool ended_;
};

}  // namespace tornal

#endif  // TORNAL_CONSOLE_KEYBOARD_H_
