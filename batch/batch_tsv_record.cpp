#include "batch/batch_tsv_record.h"

#include <string_view>

#include "batch/row_text.h"

namespace tornal {
namespace {

constexpr char kRootFieldsEmpty[] = "\t\t\t\t\t\t\t\t";
// What a row holds beside its numbers' and method's text: the root's number and its
// multiplicity, "inf" for want of a radius, the test letter, the tabs and the line end.
constexpr std::size_t kRowFixedMost = 2 * kMostIntegerCharacters + 3 + 1 + 9;

// The usual escapes of tab-separated text, so that a file name can hold no column or line
// break.
char* PutTsvText(char* at, const std::string& field) {
  for (const char c : field) {
    switch (c) {
      case '\\':
        at = Put(Put(at, '\\'), '\\');
        break;
      case '\t':
        at = Put(Put(at, '\\'), 't');
        break;
      case '\n':
        at = Put(Put(at, '\\'), 'n');
        break;
      case '\r':
        at = Put(Put(at, '\\'), 'r');
        break;
      default:
        at = Put(at, c);
    }
  }
  return at;
}

void AppendTsvText(std::string& text, const std::string& field) {
  AppendBounded(text, 2 * field.size(), [&field](char* at) { return PutTsvText(at, field); });
}

// Every field escaped takes two characters at most.
std::size_t PlaceMost(const RecordPlace& place) {
  std::size_t most = kMostIntegerCharacters + 1;
  if (place.file != nullptr) most += 2 * place.file->size() + 1;
  if (place.input != nullptr) most += 2 * place.input->size() + 1;
  return most;
}

char* PutPlace(char* at, const RecordPlace& place) {
  if (place.file != nullptr) at = Put(PutTsvText(at, *place.file), '\t');
  at = Put(PutInteger(at, place.line), '\t');
  if (place.input != nullptr) at = Put(PutTsvText(at, *place.input), '\t');
  return at;
}

char* PutRootFields(char* at, int number, const RootRow& root, bool padded) {
  const auto put = [padded](char* to, std::string_view text) {
    return padded ? PutPadded(to, text) : Put(to, text);
  };
  at = Put(PutInteger(Put(at, '\t'), number), '\t');
  at = Put(put(at, root.re), '\t');
  at = Put(put(at, root.im), '\t');
  at = Put(root.radius.empty() ? Put(at, "inf") : put(at, root.radius), '\t');
  at = Put(PutInteger(at, root.multiplicity), '\t');
  at = Put(Put(at, root.test), '\t');
  return Put(Put(PutShort(at, root.method), '\t'), '\n');
}

std::size_t RowMost(const RootRow& root) {
  return kRowFixedMost + root.re.size() + root.im.size() + root.radius.size() + root.method.size();
}

}  // namespace

void TsvRecordWriter::AppendHeader(std::string& text, const RecordColumns& columns) const {
  if (columns.file) text += "file\t";
  text += "line\t";
  if (columns.input) text += "input\t";
  text += "degree\toutcome\troot\tre\tim\tradius\tmultiplicity\ttest\tmethod\tmessage\n";
}

// Every row starts with the same place, degree and outcome: written once, then copied.
void TsvRecordWriter::AppendRows(std::string& text, const RecordPlace& place,
                                 const AnswerRows& answer) const {
  const std::string_view outcome = answer.outcome;
  const std::size_t start = text.size();
  AppendBounded(text, PlaceMost(place) + kMostIntegerCharacters + 1 + outcome.size(),
                [&](char* at) {
                  at = PutPlace(at, place);
                  return Put(Put(PutInteger(at, answer.degree), '\t'), outcome);
                });
  if (answer.count == 0) {
    (text += kRootFieldsEmpty) += '\n';
    return;
  }
  const std::size_t prefix = text.size() - start;
  // Room for the last padded field's whole copy.
  std::size_t most = prefix * static_cast<std::size_t>(answer.count - 1) + kPaddedFieldBytes;
  for (int k = 0; k < answer.count; ++k) most += RowMost(answer.roots[k]);
  AppendBounded(text, most, [&](char* at) {
    const std::string_view first(text.data() + start, prefix);
    for (int k = 0; k < answer.count; ++k) {
      if (k > 0) at = PutShort(at, first);
      at = PutRootFields(at, k + 1, answer.roots[k], answer.padded);
    }
    return at;
  });
}

void TsvRecordWriter::AppendError(std::string& text, const RecordPlace& place,
                                  const std::string& message) const {
  AppendBounded(text, PlaceMost(place), [&place](char* at) { return PutPlace(at, place); });
  text += '\t';
  text += kErrorOutcome;
  text += kRootFieldsEmpty;
  AppendTsvText(text, message);
  text += '\n';
}

}  // namespace tornal
