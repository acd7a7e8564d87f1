#include "number_text/quote.h"

#include <cstdio>

namespace tornal {
namespace {

unsigned char ByteAt(const std::string& text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// C0 controls, DEL, and the C1 controls U+0080..U+009F, which some terminals obey.
bool IsControl(const std::string& text, std::size_t i, std::size_t length) {
  const unsigned char lead = ByteAt(text, i);
  if (length == 1) return lead < 0x20 || lead == 0x7F;
  return length == 2 && lead == 0xC2 && ByteAt(text, i + 1) < 0xA0;
}

void AppendEscaped(std::string& quoted, unsigned char byte) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  quoted += escaped;
}

}  // namespace

std::size_t Utf8SequenceLength(const std::string& text, std::size_t i) {
  const unsigned char lead = ByteAt(text, i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  if (ByteAt(text, i + 1) < low || ByteAt(text, i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if ((ByteAt(text, i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Each pass shows one character or one escaped byte and takes at least one byte, so the text
// bounds the loop.
std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  std::size_t i = 0;
  for (std::size_t shown = 0; i < text.size() && shown < kQuotedLength; ++shown) {
    const std::size_t length = Utf8SequenceLength(text, i);
    // The second byte of a C1 control is then a stray continuation byte, escaped in turn.
    if (length == 0 || IsControl(text, i, length)) {
      AppendEscaped(quoted, ByteAt(text, i++));
    } else {
      quoted.append(text, i, length);
      i += length;
    }
  }
  if (i < text.size()) quoted += "...";
  return quoted + "\"";
}

}  // namespace tornal
