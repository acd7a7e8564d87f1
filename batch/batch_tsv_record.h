// The TSV form of the batch's records: a header, then a line per root; an equation without
// roots, or a line that could not be read, has one line with the root's fields empty.
#ifndef TORNAL_BATCH_BATCH_TSV_RECORD_H_
#define TORNAL_BATCH_BATCH_TSV_RECORD_H_

#include <string>

#include "answer/answer.h"
#include "batch/batch_record.h"

namespace tornal {

// With a file, the file's name is the first column. Each appends to text.
void AppendTsvHeader(std::string& text, bool withFile);
void AppendTsvAnswer(std::string& text, const RecordPlace& place, const CertifiedAnswer& answer);
// What is wrong is not in the record; the run writes it on the error stream.
void AppendTsvError(std::string& text, const RecordPlace& place);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_TSV_RECORD_H_
