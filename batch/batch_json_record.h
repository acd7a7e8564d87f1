// The JSON Lines form of the batch's records: one object per equation a line,
//   {"file":"a.txt","line":3,"degree":2,"outcome":"solved","roots":[{"re":1.5,"im":0,
//    "radius":2.2e-19,"multiplicity":1,"test":"R","method":"SecDg"}]}
// "file" where the records name it, "input" (the line as read) after "line" where they echo
// it; with JsonNumbers::kString, "re", "im" and "radius" are strings ("1.5"); "roots" empty for an
// equation without roots; a line that could not be read has "outcome":"error" and "message" in
// place of "degree" and "roots". No header.
#ifndef TORNAL_BATCH_BATCH_JSON_RECORD_H_
#define TORNAL_BATCH_BATCH_JSON_RECORD_H_

#include <string>

#include "batch/batch_record.h"

namespace tornal {

class JsonRecordWriter final : public RecordWriter {
 public:
  explicit JsonRecordWriter(JsonNumbers numbers) : numbers_(numbers) {}
  void AppendHeader(std::string& text, const RecordColumns& columns) const override;
  void AppendRows(std::string& text, const RecordPlace& place,
                  const AnswerRows& answer) const override;
  void AppendError(std::string& text, const RecordPlace& place,
                   const std::string& message) const override;

 private:
  JsonNumbers numbers_;
};

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_JSON_RECORD_H_
