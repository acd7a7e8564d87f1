#include "batch/batch_json_record.h"

#include <string_view>

#include "number_text/json_string.h"

namespace tornal {
namespace {

void AppendPlace(std::string& text, const RecordPlace& place) {
  text += '{';
  if (place.file != nullptr) {
    text += "\"file\":";
    AppendJsonString(text, *place.file);
    text += ',';
  }
  text += "\"line\":";
  text += std::to_string(place.line);
  if (place.input != nullptr) {
    text += ",\"input\":";
    AppendJsonString(text, *place.input);
  }
}

// A real value, quoted where the numbers are strings.
void AppendValue(std::string& text, std::string_view value, JsonNumbers numbers) {
  if (numbers == JsonNumbers::kString) {
    ((text += '"') += value) += '"';
  } else {
    text += value;
  }
}

void AppendRoot(std::string& text, const RootRow& root, JsonNumbers numbers) {
  text += "{\"re\":";
  AppendValue(text, root.re, numbers);
  text += ",\"im\":";
  AppendValue(text, root.im, numbers);
  text += ",\"radius\":";
  if (root.radius.empty()) {
    text += "null";
  } else {
    AppendValue(text, root.radius, numbers);
  }
  text += ",\"multiplicity\":";
  (text += std::to_string(root.multiplicity)) += ",\"test\":\"";
  (text += root.test) += "\",\"method\":\"";
  (text += root.method) += "\"}";
}

}  // namespace

void JsonRecordWriter::AppendHeader(std::string& /*text*/, const RecordColumns& /*columns*/) const {
}

void JsonRecordWriter::AppendRows(std::string& text, const RecordPlace& place,
                                  const AnswerRows& answer) const {
  AppendPlace(text, place);
  (text += ",\"degree\":") += std::to_string(answer.degree);
  ((text += ",\"outcome\":\"") += answer.outcome) += "\",\"roots\":[";
  for (int k = 0; k < answer.count; ++k) {
    if (k > 0) text += ',';
    AppendRoot(text, answer.roots[k], numbers_);
  }
  text += "]}\n";
}

void JsonRecordWriter::AppendError(std::string& text, const RecordPlace& place,
                                   const std::string& message) const {
  AppendPlace(text, place);
  ((text += ",\"outcome\":\"") += kErrorOutcome) += "\",\"message\":";
  AppendJsonString(text, message);
  text += "}\n";
}

}  // namespace tornal
