// The records of tornal --batch, one per equation, in either format.
#ifndef TORNAL_BATCH_BATCH_RECORD_H_
#define TORNAL_BATCH_BATCH_RECORD_H_

#include <cstdint>
#include <string>

#include "answer/answer.h"
#include "batch/batch_options.h"

namespace tornal {

// Where an equation stands. file is null when the run has one source: no record names it.
struct RecordPlace {
  const std::string* file;
  std::uint64_t line;
};

// The outcome of a line that could not be read.
constexpr char kErrorOutcome[] = "error";

// The outcome of an equation answered: "solved", "fallback", "constant" or "zero";
// kErrorOutcome for the two a certified answer to a line read never has (kGaveUp, and
// kNonFiniteCoefficient, since the line reader takes only finite coefficients).
const char* OutcomeName(Outcome outcome);

// Each appends to text. The header is TSV's column names, nothing for JSON.
void AppendHeader(std::string& text, BatchFormat format, bool withFile);
void AppendAnswerRecord(std::string& text, BatchFormat format, const RecordPlace& place,
                        const CertifiedAnswer& answer);
void AppendErrorRecord(std::string& text, BatchFormat format, const RecordPlace& place,
                       const std::string& message);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_RECORD_H_
