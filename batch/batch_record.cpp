/*
 * Turns a certified answer's written roots into rows and passes them to the format's writer.
 * AppendAnswer only unpacks the degree and outcome for AppendRoots, which collects the shown roots
 * and ends in the virtual AppendRows. MakeRecordWriter picks the subclass that formats them.
 */
#include "batch/batch_record.h"

#include <new>
#include <string_view>
#include <vector>

#include "batch/batch_json_record.h"
#include "batch/batch_tsv_record.h"
#include "batch/row_text.h"

namespace tornal {

static_assert(kRoundTripCapacity >= kPaddedFieldBytes && kRadiusCapacity >= kPaddedFieldBytes,
              "a written root's texts are copied whole");

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kSolved:
      return "solved";
    case Outcome::kFallback:
      return "fallback";
    case Outcome::kNonzeroConstant:
      return "constant";
    case Outcome::kZeroPolynomial:
      return "zero";
    case Outcome::kGaveUp:
    case Outcome::kNonFiniteCoefficient:
      break;
  }
  return kErrorOutcome;
}

void RecordWriter::AppendAnswer(std::string& text, const RecordPlace& place,
                                const CertifiedAnswer& answer, const WrittenRoots& written) const {
  AppendRoots(text, place, answer.solved.degree, answer.outcome, written);
}

void RecordWriter::AppendRoots(std::string& text, const RecordPlace& place, int degree,
                               Outcome outcome, const WrittenRoots& written) const {
  // On the stack up to degree 30. The rows are made in place as they are filled: an array of
  // them made first would clear every slot.
  alignas(RootRow) unsigned char fewRows[sizeof(RootRow) * kMaxDegree];
  std::vector<RootRow> manyRows;
  RootRow* rows = reinterpret_cast<RootRow*>(fewRows);
  const int total = written.count();
  // total counts hidden roots too, so it bounds count: 30 roots still fit the stack array, 31 move
  // to the vector.
  if (total > kMaxDegree) {
    manyRows.resize(static_cast<std::size_t>(total));
    rows = manyRows.data();
  }
  const CertifiedRoot* const roots = written.roots();
  int count = 0;
  for (int i = 0; i < total; ++i) {
    if (!written.Shown(i)) continue;
    const CertifiedRoot& root = roots[i];
    const WrittenRoot& shown = written[i];
    // The rows hold views of the texts, not copies, so those must stay alive until AppendRows
    // returns. count moves only for a shown root: with the second of three hidden, the rows filled
    // are 0 and 1.
    new (&rows[count++]) RootRow{shown.Re(),        shown.Im(), shown.Radius(),
                                 root.multiplicity, root.test,  MethodTag(root.method)};
  }
  // The final true is padded, which lets a writer copy fixed-size blocks; the static_assert above
  // backs it.
  AppendRows(text, place, {degree, OutcomeName(outcome), rows, count, true});
}

std::unique_ptr<RecordWriter> MakeRecordWriter(BatchFormat format, JsonNumbers numbers) {
  if (format == BatchFormat::kJson) return std::make_unique<JsonRecordWriter>(numbers);
  return std::make_unique<TsvRecordWriter>();
}

}  // namespace tornal
