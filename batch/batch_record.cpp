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

void AppendHeader(std::string& text, BatchFormat format, bool withFile) {
  if (format == BatchFormat::kTsv) AppendTsvHeader(text, withFile);
}

void AppendAnswerRecord(std::string& text, BatchFormat format, const RecordPlace& place,
                        const CertifiedAnswer& answer) {
  if (format == BatchFormat::kTsv) {
    AppendTsvAnswer(text, place, answer);
  } else {
    AppendJsonAnswer(text, place, answer);
  }
}

void AppendErrorRecord(std::string& text, BatchFormat format, const RecordPlace& place,
                       const std::string& message) {
  if (format == BatchFormat::kTsv) {
    AppendTsvError(text, place);
  } else {
    AppendJsonError(text, place, message);
  }
}

}  // namespace tornal
