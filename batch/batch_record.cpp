#include "batch/batch_record.h"

#include "batch/batch_json_record.h"
#include "batch/batch_tsv_record.h"

namespace tornal {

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

std::unique_ptr<RecordWriter> MakeRecordWriter(BatchFormat format, JsonNumbers numbers) {
  if (format == BatchFormat::kJson) return std::make_unique<JsonRecordWriter>(numbers);
  return std::make_unique<TsvRecordWriter>();
}

}  // namespace tornal
