#include "batch/batch_record.h"

#include <new>
#include <string_view>
#include <vector>

#include "batch/batch_json_record.h"
#include "batch/batch_tsv_record.h"
#include "batch/batch_written_root.h"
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
                                const CertifiedAnswer& answer, bool realOnly) const {
  AppendRoots(text, place, answer.solved.degree, answer.outcome, answer.roots, answer.count,
              realOnly);
}

void RecordWriter::AppendRoots(std::string& text, const RecordPlace& place, int degree,
                               Outcome outcome, const CertifiedRoot* roots, int total,
                               bool realOnly) const {
  // On the stack up to degree 30: no allocation for an ordinary line. The rows are made in
  // place as they are filled: an array of them made first would clear every slot.
  WrittenRoot fewWritten[kMaxDegree];
  alignas(RootRow) unsigned char fewRows[sizeof(RootRow) * kMaxDegree];
  std::vector<WrittenRoot> manyWritten;
  std::vector<RootRow> manyRows;
  WrittenRoot* written = fewWritten;
  RootRow* rows = reinterpret_cast<RootRow*>(fewRows);
  if (total > kMaxDegree) {
    manyWritten.resize(static_cast<std::size_t>(total));
    manyRows.resize(static_cast<std::size_t>(total));
    written = manyWritten.data();
    rows = manyRows.data();
  }
  int count = 0;
  const CertifiedRoot* previous = nullptr;
  for (int i = 0; i < total; ++i) {
    const CertifiedRoot& root = roots[i];
    if (realOnly && root.im != 0) continue;
    const int k = count++;
    // The second root of a conjugate pair takes the first one's digits.
    if (previous != nullptr && IsMirrorImage(root, *previous)) {
      WriteMirrorImage(written[k - 1], written[k]);
    } else {
      WriteRoot(root, written[k]);
    }
    previous = &root;
    new (&rows[k]) RootRow{written[k].Re(),   written[k].Im(), written[k].Radius(),
                           root.multiplicity, root.test,       MethodTag(root.method)};
  }
  AppendRows(text, place, {degree, OutcomeName(outcome), rows, count, true});
}

std::unique_ptr<RecordWriter> MakeRecordWriter(BatchFormat format, JsonNumbers numbers) {
  if (format == BatchFormat::kJson) return std::make_unique<JsonRecordWriter>(numbers);
  return std::make_unique<TsvRecordWriter>();
}

}  // namespace tornal
