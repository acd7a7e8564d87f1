// The records of tornal --batch, one per equation, in either format.
#ifndef TORNAL_CONSOLE_BATCH_RECORD_H_
#define TORNAL_CONSOLE_BATCH_RECORD_H_

#include <cstdint>
#include <string>

#include "answer/answer.h"
#include "console/batch_options.h"

namespace tornal {

// Where an equation stands: file is null when the run has one source and no file is named.
struct RecordPlace {
  const std::string* file;
  std::uint64_t line;
};

// The outcome of an equation answered: "solved", "fallback", "constant" or "zero".
// Requires: an outcome other than kGaveUp and kNonFiniteCoefficient, which a certified answer
// to a line read never has, or has as an error record.
const char* OutcomeName(Outcome outcome);
// The outcome of a line that could not be read.
constexpr char kErrorOutcome[] = "error";

// Each appends to text. The header is TSV's column names, nothing for JSON. An answer
// whose outcome is kNonFiniteCoefficient is for AppendErrorRecord.
void AppendHeader(std::string& text, BatchFormat format, bool withFile);
void AppendAnswerRecord(std::string& text, BatchFormat format, const RecordPlace& place,
                        const CertifiedAnswer& answer);
void AppendErrorRecord(std::string& text, BatchFormat format, const RecordPlace& place,
                       const std::string& message);

}  // namespace tornal

#endif  // TORNAL_CONSOLE_BATCH_RECORD_H_
