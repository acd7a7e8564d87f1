#include "batch/batch_tsv_record.h"

#include "batch/batch_written_root.h"

namespace tornal {
namespace {

constexpr char kRootFieldsEmpty[] = "\t\t\t\t\t\t\t\n";

// The usual escapes of tab-separated text, so that a file name can hold no column or line
// break.
void AppendTsvText(std::string& text, const std::string& field) {
  for (const char c : field) {
    switch (c) {
      case '\\':
        text += "\\\\";
        break;
      case '\t':
        text += "\\t";
        break;
      case '\n':
        text += "\\n";
        break;
      case '\r':
        text += "\\r";
        break;
      default:
        text += c;
    }
  }
}

void AppendPlace(std::string& text, const RecordPlace& place) {
  if (place.file != nullptr) {
    AppendTsvText(text, *place.file);
    text += '\t';
  }
  text += std::to_string(place.line);
  text += '\t';
}

}  // namespace

void TsvRecordWriter::AppendHeader(std::string& text, bool withFile) const {
  if (withFile) text += "file\t";
  text += "line\tdegree\toutcome\troot\tre\tim\tradius\tmultiplicity\ttest\tmethod\n";
}

void TsvRecordWriter::AppendAnswer(std::string& text, const RecordPlace& place,
                                   const CertifiedAnswer& answer) const {
  const std::string degree = std::to_string(answer.solved.degree);
  const char* outcome = OutcomeName(answer.outcome);
  if (answer.count == 0) {
    AppendPlace(text, place);
    (text += degree) += '\t';
    (text += outcome) += kRootFieldsEmpty;
    return;
  }
  for (int k = 0; k < answer.count; ++k) {
    const CertifiedRoot& root = answer.roots[k];
    const WrittenRoot written = WriteRoot(root);
    AppendPlace(text, place);
    (text += degree) += '\t';
    (text += outcome) += '\t';
    (text += std::to_string(k + 1)) += '\t';
    (text += written.re) += '\t';
    (text += written.im) += '\t';
    (text += written.bounded ? written.radius : "inf") += '\t';
    (text += std::to_string(root.multiplicity)) += '\t';
    (text += root.test) += '\t';
    (text += MethodTag(root.method)) += '\n';
  }
}

void TsvRecordWriter::AppendError(std::string& text, const RecordPlace& place,
                                  const std::string& /*message*/) const {
  AppendPlace(text, place);
  text += '\t';
  text += kErrorOutcome;
  text += kRootFieldsEmpty;
}

}  // namespace tornal
