#include "batch/line_answer.h"

#include "answer/answer.h"
#include "batch/equation_line.h"

namespace tornal {

void AnswerLine(const RecordWriter& writer, const RecordPlace& place, const std::string& line,
                Effort effort, LineAnswer& answer) {
  answer.skipped = false;
  answer.record.clear();
  answer.message.clear();
  const EquationLine read = ReadEquationLine(line);
  if (read.kind == LineKind::kSkipped) {
    answer.skipped = true;
    return;
  }
  if (read.kind == LineKind::kError) {
    RefuseLine(writer, place, read.message, answer);
    return;
  }
  const CertifiedAnswer certified = CertifyEquation(read.equation, effort);
  if (certified.outcome == Outcome::kNonFiniteCoefficient) {
    RefuseLine(writer, place, "a coefficient is not finite", answer);
    return;
  }
  writer.AppendAnswer(answer.record, place, certified);
}

void RefuseLine(const RecordWriter& writer, const RecordPlace& place, const std::string& message,
                LineAnswer& answer) {
  answer.skipped = false;
  answer.record.clear();
  answer.message = message;
  writer.AppendError(answer.record, place, message);
}

}  // namespace tornal
