#include "batch/batch_json_record.h"

#include <string_view>

#include "batch/row_text.h"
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
  AppendBounded(text, kMostIntegerCharacters + 7,
                [&place](char* at) { return PutInteger(Put(at, "\"line\":"), place.line); });
  if (place.input != nullptr) {
    text += ",\"input\":";
    AppendJsonString(text, *place.input);
  }
}

// A real value, quoted where the numbers are strings; copied whole where padded.
char* PutValue(char* at, std::string_view value, JsonNumbers numbers, bool padded) {
  const bool quoted = numbers == JsonNumbers::kString;
  if (quoted) at = Put(at, '"');
  at = padded ? PutPadded(at, value) : Put(at, value);
  return quoted ? Put(at, '"') : at;
}

char* PutRoot(char* at, const RootRow& root, JsonNumbers numbers, bool padded) {
  at = PutValue(Put(at, "{\"re\":"), root.re, numbers, padded);
  at = PutValue(Put(at, ",\"im\":"), root.im, numbers, padded);
  at = Put(at, ",\"radius\":");
  at = root.radius.empty() ? Put(at, "null") : PutValue(at, root.radius, numbers, padded);
  at = PutInteger(Put(at, ",\"multiplicity\":"), root.multiplicity);
  at = Put(Put(Put(at, ",\"test\":\""), root.test), "\",\"method\":\"");
  return Put(PutShort(at, root.method), "\"}");
}

// The names, punctuation and quotes of a root (73 characters with "null" and quoted numbers),
// its multiplicity and a comma before it, with room to spare.
constexpr std::size_t kRootFixedMost = 96 + kMostIntegerCharacters;
// The degree's and outcome's names and punctuation, and the end of the roots and the record
// (36 characters).
constexpr std::size_t kRecordFixedMost = 48 + kMostIntegerCharacters;

std::size_t RootMost(const RootRow& root) {
  return kRootFixedMost + root.re.size() + root.im.size() + root.radius.size() + root.method.size();
}

}  // namespace

void JsonRecordWriter::AppendHeader(std::string& /*text*/, const RecordColumns& /*columns*/) const {
}

void JsonRecordWriter::AppendRows(std::string& text, const RecordPlace& place,
                                  const AnswerRows& answer) const {
  AppendPlace(text, place);
  const std::string_view outcome = answer.outcome;
  // Room for the last padded field's whole copy.
  std::size_t most = kRecordFixedMost + outcome.size() + kPaddedFieldBytes;
  for (int k = 0; k < answer.count; ++k) most += RootMost(answer.roots[k]);
  AppendBounded(text, most, [&](char* at) {
    at = PutInteger(Put(at, ",\"degree\":"), answer.degree);
    at = Put(Put(Put(at, ",\"outcome\":\""), outcome), "\",\"roots\":[");
    for (int k = 0; k < answer.count; ++k) {
      if (k > 0) at = Put(at, ',');
      at = PutRoot(at, answer.roots[k], numbers_, answer.padded);
    }
    return Put(at, "]}\n");
  });
}

void JsonRecordWriter::AppendError(std::string& text, const RecordPlace& place,
                                   const std::string& message) const {
  AppendPlace(text, place);
  ((text += ",\"outcome\":\"") += kErrorOutcome) += "\",\"message\":";
  AppendJsonString(text, message);
  text += "}\n";
}

}  // namespace tornal
