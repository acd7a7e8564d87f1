// The TSV form of the batch's records: a header, then a line per root; an equation without
// roots, or a line that could not be read, has one line with the root's fields empty. The
// file's name, where the records name it, is the first column; the line as read, where they
// echo it, follows the line's number; the last column is the message of an error, empty on
// every other line.
#ifndef TORNAL_BATCH_BATCH_TSV_RECORD_H_
#define TORNAL_BATCH_BATCH_TSV_RECORD_H_

#include <string>

#include "batch/batch_record.h"

namespace tornal {

class TsvRecordWriter final : public RecordWriter {
 public:
  void AppendHeader(std::string& text, const RecordColumns& columns) const override;
  void AppendRows(std::string& text, const RecordPlace& place,
                  const AnswerRows& answer) const override;
  void AppendError(std::string& text, const RecordPlace& place,
                   const std::string& message) const override;
};

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_TSV_RECORD_H_
