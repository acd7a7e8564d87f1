#include "batch/batch_tsv_record.h"

namespace tornal {
namespace {

constexpr char kRootFieldsEmpty[] = "\t\t\t\t\t\t\t\t";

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
  if (place.input != nullptr) {
    AppendTsvText(text, *place.input);
    text += '\t';
  }
}

}  // namespace

void TsvRecordWriter::AppendHeader(std::string& text, const RecordColumns& columns) const {
  if (columns.file) text += "file\t";
  text += "line\t";
  if (columns.input) text += "input\t";
  text += "degree\toutcome\troot\tre\tim\tradius\tmultiplicity\ttest\tmethod\tmessage\n";
}

void TsvRecordWriter::AppendRows(std::string& text, const RecordPlace& place,
                                 const AnswerRows& answer) const {
  const std::string degree = std::to_string(answer.degree);
  const char* outcome = answer.outcome;
  if (answer.count == 0) {
    AppendPlace(text, place);
    (text += degree) += '\t';
    (text += outcome) += kRootFieldsEmpty;
    text += '\n';
    return;
  }
  for (int k = 0; k < answer.count; ++k) {
    const RootRow& root = answer.roots[k];
    AppendPlace(text, place);
    (text += degree) += '\t';
    (text += outcome) += '\t';
    (text += std::to_string(k + 1)) += '\t';
    (text += root.re) += '\t';
    (text += root.im) += '\t';
    if (root.radius.empty()) {
      text += "inf";
    } else {
      text += root.radius;
    }
    text += '\t';
    (text += std::to_string(root.multiplicity)) += '\t';
    (text += root.test) += '\t';
    (text += root.method) += "\t\n";
  }
}

void TsvRecordWriter::AppendError(std::string& text, const RecordPlace& place,
                                  const std::string& message) const {
  AppendPlace(text, place);
  text += '\t';
  text += kErrorOutcome;
  text += kRootFieldsEmpty;
  AppendTsvText(text, message);
  text += '\n';
}

}  // namespace tornal
