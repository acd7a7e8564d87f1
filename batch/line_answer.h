// One line of the batch answered as its record, apart from the run, so that the lines of a
// window can be answered on several threads and written in input order.
#ifndef TORNAL_BATCH_LINE_ANSWER_H_
#define TORNAL_BATCH_LINE_ANSWER_H_

#include <cstdint>
#include <string>

#include "batch/batch_record.h"
#include "batch/isolation.h"
#include "batch/kept_promises.h"
#include "engine/engine.h"

namespace tornal {

struct LineAnswer {
  bool skipped = false;  // blank or a comment: no record
  std::string record;    // the record, its line end included
  std::string message;   // what is wrong, for an error record; empty otherwise
};

// What every line of a run is answered with.
struct Answering {
  const RecordWriter& writer;
  Effort effort;
  Asked asked;
  int maxDegree;  // the highest degree a line may have
  // Where the 64-bit answer falls short of what a record promises; its module is loaded at
  // the first need.
  Isolation& isolation;
};

// Clears answer and fills it in; its strings keep their storage from one line to the next.
void AnswerLine(const Answering& answering, const RecordPlace& place, const std::string& line,
                LineAnswer& answer);

// An error record for a line that cannot be read at all.
void RefuseLine(const RecordWriter& writer, const RecordPlace& place, const std::string& message,
                LineAnswer& answer);

}  // namespace tornal

#endif  // TORNAL_BATCH_LINE_ANSWER_H_
