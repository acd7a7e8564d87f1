/*
 * Splits a stream buffer into tokens and discarded lines, one character at a time. Both readers
 * look at a character with Peek and take it with Consume, so the separator that ends a token stays
 * for the next call. They share token_, which each overwrites, and the end state, which Peek sets
 * for good.
 */
#include "dialogue/keyboard.h"

#include <algorithm>

namespace tornal {
namespace {

using Traits = std::char_traits<char>;

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsSeparator(int c) { return IsBlank(c) || c == '\n'; }

}  // namespace

Keyboard::Keyboard(std::istream& in, std::ostream& prompts)
    : buffer_(in.rdbuf()), prompts_(prompts), ended_(buffer_ == nullptr) {
  token_.reserve(kMaxTokenLength + 1);
}

int Keyboard::Peek() {
  if (ended_) return Traits::eof();
  if (buffer_->in_avail() <= 0) prompts_.flush();
  const int c = buffer_->sgetc();
  if (Traits::eq_int_type(c, Traits::eof())) ended_ = true;
  return c;
}

void Keyboard::Consume(int c) {
  buffer_->sbumpc();
  lineOpen_ = c != '\n';
}

// The loops below consume one character per pass, so the input bounds them.
TokenStatus Keyboard::ReadToken() {
  token_.clear();
  int c = Peek();
  while (!ended_ && IsSeparator(c)) {
    Consume(c);
    c = Peek();
  }
  if (ended_) return TokenStatus::kEnd;
  while (!ended_ && !IsSeparator(c)) {
    // Stops with kMaxTokenLength + 1 characters held, enough to show the excess; the rest of the
    // token stays unread.
    if (token_.size() > kMaxTokenLength) return TokenStatus::kTooLong;
    token_.push_back(Traits::to_char_type(c));
    Consume(c);
    c = Peek();
  }
  return token_.size() > kMaxTokenLength ? TokenStatus::kTooLong : TokenStatus::kToken;
}

const std::string& Keyboard::DiscardLine() {
  token_.clear();
  std::size_t stretch = 0;  // characters from the first non-blank one on, uncut
  std::size_t kept = 0;     // how much of token_ reaches its last non-blank character
  int c = Peek();
  while (!ended_ && c != '\n') {
    if (stretch > 0 || !IsBlank(c)) {
      ++stretch;
      if (token_.size() <= kMaxTokenLength) token_.push_back(Traits::to_char_type(c));
      // Trailing blanks are pushed but do not move kept: "4 x " gives 3. The cap keeps the final
      // resize from growing token_.
      if (!IsBlank(c)) kept = std::min(stretch, kMaxTokenLength + 1);
    }
    Consume(c);
    c = Peek();
  }
  if (!ended_) Consume(c);
  // At end of input no line end was consumed, so the flag is still to be cleared.
  lineOpen_ = false;
  token_.resize(kept);
  return token_;
}

}  // namespace tornal
