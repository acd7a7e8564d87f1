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

void JsonRecordWriter::AppendHeader(std::string& /*text*/, bool /*withFile*/) const {}

void JsonRecordWriter::AppendAnswer(std::string& text, const RecordPlace& place,
                                    const CertifiedAnswer& answer) const {
  AppendPlace(text, place);
  (text += ",\"degree\":") += std::to_string(answer.solved.degree);
  ((text += ",\"outcome\":\"") += OutcomeName(answer.outcome)) += "\",\"roots\":[";
  for (int k = 0; k < answer.count; ++k) {
    if (k > 0) text += ',';
    AppendRoot(text, answer.roots[k]);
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
