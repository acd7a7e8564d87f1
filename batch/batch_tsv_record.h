// The TSV form of the batch's records: a header, then a line per root; an equation without
// roots, or a line that could not be read, has one line with the root's fields empty. With a
// file, the file's name is the first column.
#ifndef TORNAL_BATCH_BATCH_TSV_RECORD_H_
#define TORNAL_BATCH_BATCH_TSV_RECORD_H_

#include <string>

#include "batch/batch_record.h"

namespace tornal {

class TsvRecordWriter final : public RecordWriter {
 public:
  void AppendHeader(std::string& text, bool withFile) const override;
  void AppendAnswer(std::string& text, const RecordPlace& place,
                    const CertifiedAnswer& answer) const override;
  // What is wrong is not in the record; the run writes it on the error stream.
  void AppendError(std::string& text, const RecordPlace& place,
                   const std::string& message) const override;
};

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_TSV_RECORD_H_
