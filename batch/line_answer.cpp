#include "batch/line_answer.h"

#include <cstdlib>
#include <vector>

#include "answer/answer.h"
#include "batch/equation_line.h"

namespace tornal {
namespace {

// The isolation's roots as rows, an m-fold root m times, their test letters judged as the
// dialogue judges its roots, on the values as written, against the equation in 80 bits
// (none where it is beyond their range: 'E').
void AppendIsolated(const RecordWriter& writer, const RecordPlace& place, int degree,
                    const Polynomial* rounded, const IsolatedRoots& isolated, std::string& record) {
  std::vector<RootRow> rows;
  const auto row = [rounded](const IsolatedRoot& root) {
    const char test = rounded == nullptr
                          ? 'E'
                          : TestLetter(*rounded, std::strtold(root.re.c_str(), nullptr),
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
  writer.AppendRows(
      record, place,
      {degree, OutcomeName(Outcome::kSolved), rows.data(), static_cast<int>(rows.size())});
}

// A line whose numbers 80 bits do not hold exactly: the isolation answers the polynomial as
// written. Returns false where it cannot, leaving the record empty.
bool AnswerExactly(const Answering& answering, const RecordPlace& place, const EquationLine& read,
                   const Polynomial* rounded, LineAnswer& answer) {
  const int degree = static_cast<int>(read.exact.size()) - 1;
  if (degree <= 0) {
    const Outcome outcome = degree < 0 ? Outcome::kZeroPolynomial : Outcome::kNonzeroConstant;
    answering.writer.AppendRows(answer.record, place,
                                {degree < 0 ? 0 : degree, OutcomeName(outcome), nullptr, 0});
    return true;
  }
  const Asked& asked = answering.asked;
  const RootSet which = asked.realOnly ? RootSet::kRealOnly : RootSet::kAll;
  const std::optional<IsolatedRoots> isolated =
      answering.isolation.Isolate({read.exact, asked.digits, which});
  if (!isolated || !isolated->complete) return false;
  AppendIsolated(answering.writer, place, degree, rounded, *isolated, answer.record);
  return true;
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
  if (!read.exact.empty() || read.beyondRange) {
    if (AnswerExactly(answering, place, read, read.beyondRange ? nullptr : &read.equation,
                      answer)) {
      return;
    }
    if (read.beyondRange) {
      RefuseLine(answering.writer, place,
                 "a coefficient is beyond the 80-bit range, and the exact isolation cannot "
                 "answer: " +
                     (answering.isolation.error().empty() ? std::string("its precision ceiling")
                                                          : answering.isolation.error()),
                 answer);
      return;
    }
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
      AppendIsolated(answering.writer, place, certified.solved.degree, &certified.solved, *isolated,
                     answer.record);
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
