/*
 * Builds one-line JSON records for answers and errors by appending to the caller's string. Both
 * kinds start with AppendPlace, which leaves the object open; the caller adds its own fields, then
 * the closing brace and the newline. The file name and the error message pass through
 * AppendJsonString, which escapes them and replaces invalid UTF-8.
 */
#include "console/batch_json_record.h"

#include <cstddef>
#include <cstdio>

#include "console/batch_written_root.h"

namespace tornal {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Unsigned, since a plain char may be negative and would then fail every comparison with 0x80 and
// above.
unsigned char ByteAt(const std::string& text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// The length of the valid UTF-8 sequence of two to four bytes at text[i], 0 when none is
// there: overlong forms, surrogates and values beyond U+10FFFF are not valid.
std::size_t MultibyteLength(const std::string& text, std::size_t i) {
  const unsigned char lead = ByteAt(text, i);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After E0 a second byte below A0 would be overlong; after ED one above 9F would start a
    // surrogate, as ED A0 80 is U+D800.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // i is below the size, so the subtraction cannot wrap; a sequence cut off by the end of the text
  // is invalid.
  if (text.size() - i < length) return 0;
  if (ByteAt(text, i + 1) < low || ByteAt(text, i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if ((ByteAt(text, i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

void AppendPlace(std::string& text, const RecordPlace& place) {
  text += '{';
  if (place.file != nullptr) {
    text += "\"file\":";
    AppendJsonString(text, *place.file);
    text += ',';
  }
  text += "\"line\":";
  text += std::to_string(place.line);
}

// The numbers go in unquoted, as WriteRoot made them; the radius is null when the root is not
// bounded.
void AppendRoot(std::string& text, const CertifiedRoot& root) {
  const WrittenRoot written = WriteRoot(root);
  ((text += "{\"re\":") += written.re) += ",\"im\":";
  (text += written.im) += ",\"radius\":";
  (text += written.bounded ? written.radius : "null") += ",\"multiplicity\":";
  (text += std::to_string(root.multiplicity)) += ",\"test\":\"";
  (text += root.test) += "\",\"method\":\"";
  (text += MethodTag(root.method)) += "\"}";
}

}  // namespace

// Each pass takes at least one byte, so the value bounds the loop.
void AppendJsonString(std::string& text, const std::string& value) {
  text += '"';
  for (std::size_t i = 0; i < value.size();) {
    const unsigned char c = ByteAt(value, i);
    if (c >= 0x80) {
      const std::size_t length = MultibyteLength(value, i);
      // Only one byte is given up, so reading resumes at the next: E2 41 becomes the replacement
      // and then A.
      if (length == 0) {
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

void AppendJsonAnswer(std::string& text, const RecordPlace& place, const CertifiedAnswer& answer) {
  AppendPlace(text, place);
  (text += ",\"degree\":") += std::to_string(answer.solved.degree);
  ((text += ",\"outcome\":\"") += OutcomeName(answer.outcome)) += "\",\"roots\":[";
  for (int k = 0; k < answer.count; ++k) {
    if (k > 0) text += ',';
    AppendRoot(text, answer.roots[k]);
  }
  text += "]}\n";
}

void AppendJsonError(std::string& text, const RecordPlace& place, const std::string& message) {
  AppendPlace(text, place);
  ((text += ",\"outcome\":\"") += kErrorOutcome) += "\",\"message\":";
  AppendJsonString(text, message);
  text += "}\n";
}

}  // namespace tornal
