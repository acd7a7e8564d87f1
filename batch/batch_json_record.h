// The JSON Lines form of the batch's records: one object per equation a line,
//   {"file":"a.txt","line":3,"degree":2,"outcome":"solved","roots":[{"re":1.5,"im":0,
//    "radius":2.2e-19,"multiplicity":1,"test":"R","method":"SecDg"}]}
// "file" only with a file; "roots" empty for an equation without roots; a line that could
// not be read has "outcome":"error" and "message" in place of "degree" and "roots".
#ifndef TORNAL_BATCH_BATCH_JSON_RECORD_H_
#define TORNAL_BATCH_BATCH_JSON_RECORD_H_

#include <string>

#include "answer/answer.h"
#include "batch/batch_record.h"

namespace tornal {

// Each appends to text, the line end included.
void AppendJsonAnswer(std::string& text, const RecordPlace& place, const CertifiedAnswer& answer);
void AppendJsonError(std::string& text, const RecordPlace& place, const std::string& message);

// A JSON string: quotes, backslashes and control characters escaped, and every byte that is
// not part of valid UTF-8 written as U+FFFD, so that the object is valid JSON whatever the text.
void AppendJsonString(std::string& text, const std::string& value);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_JSON_RECORD_H_
