#include "batch/batch_json_record.h"

#include "batch/batch_written_root.h"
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
void AppendValue(std::string& text, const std::string& value, JsonNumbers numbers) {
  if (numbers == JsonNumbers::kString) {
    ((text += '"') += value) += '"';
  } else {
    text += value;
  }
}

void AppendRoot(std::string& text, const CertifiedRoot& root, JsonNumbers numbers) {
  const WrittenRoot written = WriteRoot(root);
  text += "{\"re\":";
  AppendValue(text, written.re, numbers);
  text += ",\"im\":";
  AppendValue(text, written.im, numbers);
  text += ",\"radius\":";
  if (written.bounded) {
    AppendValue(text, written.radius, numbers);
  } else {
    text += "null";
  }
  text += ",\"multiplicity\":";
  (text += std::to_string(root.multiplicity)) += ",\"test\":\"";
  (text += root.test) += "\",\"method\":\"";
  (text += MethodTag(root.method)) += "\"}";
}

}  // namespace

void JsonRecordWriter::AppendHeader(std::string& /*text*/, const RecordColumns& /*columns*/) const {
}

void JsonRecordWriter::AppendAnswer(std::string& text, const RecordPlace& place,
                                    const CertifiedAnswer& answer) const {
  AppendPlace(text, place);
  (text += ",\"degree\":") += std::to_string(answer.solved.degree);
  ((text += ",\"outcome\":\"") += OutcomeName(answer.outcome)) += "\",\"roots\":[";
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
