/*
 * Works straight on the stream buffer, leaving the istream's own state flags out of it. Peek looks
 * at a character without consuming it and records the end in ended_; both public methods consume
 * only after a Peek that found a character, so the separator ending a token is still there for
 * DiscardLine.
 */
#include "console/keyboard.h"

namespace tornal {
namespace {

using Traits = std::char_traits<char>;

bool IsSeparator(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

Keyboard::Keyboard(std::istream& in, std::ostream& prompts)
    : buffer_(in.rdbuf()), prompts_(prompts), ended_(buffer_ == nullptr) {}

int Keyboard::Peek() {
  if (ended_) return Traits::eof();
  const int c = buffer_->sgetc();
  if (Traits::eq_int_type(c, Traits::eof())) ended_ = true;
  return c;
}

// Both loops below consume one character per pass, so the input bounds them.
TokenStatus Keyboard::ReadToken(std::string& token) {
  prompts_.flush();
  token.clear();
  int c = Peek();
  while (!ended_ && IsSeparator(c)) {
    buffer_->sbumpc();
    c = Peek();
  }
  if (ended_) return TokenStatus::kEnd;
  while (!ended_ && !IsSeparator(c)) {
    if (token.size() > kMaxTokenLength) return TokenStatus::kTooLong;
    token.push_back(Traits::to_char_type(c));
    buffer_->sbumpc();
    c = Peek();
  }
  // Catches a token exactly one character too long, whose end stops the loop before its own check
  // runs again.
  return token.size() > kMaxTokenLength ? TokenStatus::kTooLong : TokenStatus::kToken;
}

void Keyboard::DiscardLine() {
  prompts_.flush();
  int c = Peek();
  while (!ended_) {
    buffer_->sbumpc();
    if (c == '\n') return;
    c = Peek();
  }
}

}  // namespace tornal
