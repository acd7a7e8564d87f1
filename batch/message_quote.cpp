#include "batch/message_quote.h"

#include <cstdio>

#include "number_text/quote.h"

namespace tornal {
namespace {

unsigned char ByteAt(const std::string& text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// Requires: a valid UTF-8 sequence of length bytes at text[i].
unsigned long CodePoint(const std::string& text, std::size_t i, std::size_t length) {
  static const unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  unsigned long point = ByteAt(text, i) & kLeadBits[length];
  for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (ByteAt(text, i + k) & 0x3F);
  return point;
}

// Text inside double quotes, or code points apart, one space between the pieces.
class QuotedPieces {
 public:
  void Quoted(const std::string& piece) {
    if (!open_) {
      if (!text_.empty()) text_ += ' ';
      text_ += '"';
      open_ = true;
    }
    text_ += piece;
  }

  void Apart(const std::string& piece) {
    if (open_) text_ += '"';
    open_ = false;
    if (!text_.empty()) text_ += ' ';
    text_ += piece;
  }

  // The cut's "..." inside the quotes when they are open.
  std::string Finish(bool cut) {
    if (text_.empty()) return "\"\"";
    if (cut) text_ += "...";
    if (open_) text_ += '"';
    return text_;
  }

 private:
  std::string text_;
  bool open_ = false;
};

}  // namespace

// Each pass shows one character or one byte and takes at least one byte of the text.
std::string QuoteForMessage(const std::string& text) {
  QuotedPieces pieces;
  std::size_t i = 0;
  for (std::size_t shown = 0; i < text.size() && shown < kQuotedLength; ++shown) {
    const std::size_t length = Utf8SequenceLength(text, i);
    char piece[16];
    if (length == 0) {
      std::snprintf(piece, sizeof piece, "\\x%02X", ByteAt(text, i));
      pieces.Quoted(piece);
      ++i;
      continue;
    }
    const unsigned char lead = ByteAt(text, i);
    if (length == 1 && lead >= 0x20 && lead < 0x7F) {
      pieces.Quoted(std::string(1, text[i]));
    } else {
      std::snprintf(piece, sizeof piece, "U+%04lX", CodePoint(text, i, length));
      pieces.Apart(piece);
    }
    i += length;
  }
  return pieces.Finish(i < text.size());
}

}  // namespace tornal
