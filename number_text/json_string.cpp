/*
 * Copies a value into the text as a quoted JSON string, one step at a time over its bytes:
 * multi-byte characters go over whole once Utf8SequenceLength accepts them, and ASCII bytes are
 * escaped where JSON demands it.
 */
#include "number_text/json_string.h"

#include <cstddef>
#include <cstdio>

#include "number_text/quote.h"

namespace tornal {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

unsigned char ByteAt(const std::string& text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

}  // namespace

// Each pass takes at least one byte, so the value bounds the loop.
void AppendJsonString(std::string& text, const std::string& value) {
  text += '"';
  for (std::size_t i = 0; i < value.size();) {
    const unsigned char c = ByteAt(value, i);
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceLength(value, i);
      if (length == 0) {
        // Only the one byte is given up, so a good character right after it survives: C3 41
        // becomes U+FFFD, then "A".
        text += kReplacement;
        ++i;
      } else {
        text.append(value, i, length);
        i += length;
      }
      continue;
    }
    ++i;
    if (c == '"' || c == '\\') {
      (text += '\\') += static_cast<char>(c);
    } else if (c == '\n') {
      text += "\\n";
    } else if (c == '\t') {
      text += "\\t";
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      text += escaped;
    } else {
      text += static_cast<char>(c);
    }
  }
  text += '"';
}

}  // namespace tornal
