#include "batch/batch_json_record.h"

#include <cstddef>
#include <cstdio>

#include "batch/batch_written_root.h"
#include "number_text/quote.h"

namespace tornal {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

unsigned char ByteAt(const std::string& text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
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
      const std::size_t length = Utf8SequenceLength(value, i);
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
