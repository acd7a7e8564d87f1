#include "batch/line_answer.h"

#include <cstdlib>
#include <vector>

#include "answer/answer.h"
#include "batch/equation_line.h"

namespace tornal {
namespace {

// The isolation's roots as rows, an m-fold root m times, their test letters judged as the
// dialogue judges its roots, on the values as written.
void AppendIsolated(const RecordWriter& writer, const RecordPlace& place,
                    const CertifiedAnswer& certified, const IsolatedRoots& isolated,
                    std::string& record) {
  std::vector<RootRow> rows;
  const auto row = [&certified](const IsolatedRoot& root) {
    const char test = TestLetter(certified.solved, std::strtold(root.re.c_str(), nullptr),
                                 std::strtold(root.im.c_str(), nullptr));
    return RootRow{root.re,           root.im, root.radius,
                   root.multiplicity, test,    MethodTag(RootMethod::kIsolation)};
  };
  // A pair stands as its two mirror images one after the other, so an m-fold pair takes m
  // pairs of rows.
  const std::vector<IsolatedRoot>& roots = isolated.roots;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const bool pair = !roots[i].real && i + 1 < roots.size();
    for (int copy = 0; copy < roots[i].multiplicity; ++copy) {
      rows.push_back(row(roots[i]));
      if (pair) rows.push_back(row(roots[i + 1]));
    }
    if (pair) ++i;
  }
  writer.AppendRows(record, place,
                    {certified.solved.degree, OutcomeName(Outcome::kSolved), rows.data(),
                     static_cast<int>(rows.size())});
}

}  // namespace

void AnswerLine(const Answering& answering, const RecordPlace& place, const std::string& line,
                LineAnswer& answer) {
  answer.skipped = false;
  answer.record.clear();
  answer.message.clear();
  const EquationLine read = ReadEquationLine(line);
  if (read.kind == LineKind::kSkipped) {
    answer.skipped = true;
    return;
  }
  if (read.kind == LineKind::kError) {
    RefuseLine(answering.writer, place, read.message, answer);
    return;
  }
  const CertifiedAnswer certified = CertifyEquation(read.equation, answering.effort);
  if (certified.outcome == Outcome::kNonFiniteCoefficient) {
    RefuseLine(answering.writer, place, "a coefficient is not finite", answer);
    return;
  }
  const Asked& asked = answering.asked;
  if (certified.count > 0 && !KeepsThePromises(certified, asked)) {
    const RootSet which = asked.realOnly ? RootSet::kRealOnly : RootSet::kAll;
    const std::optional<IsolatedRoots> isolated =
        answering.isolation.Isolate(RequestFor(certified.solved, asked.digits, which));
    if (isolated && isolated->complete) {
      AppendIsolated(answering.writer, place, certified, *isolated, answer.record);
      return;
    }
  }
  answering.writer.AppendAnswer(answer.record, place, certified, asked.realOnly);
}

void RefuseLine(const RecordWriter& writer, const RecordPlace& place, const std::string& message,
                LineAnswer& answer) {
  answer.skipped = false;
  answer.record.clear();
  answer.message = message;
  writer.AppendError(answer.record, place, message);
}

}  // namespace tornal
