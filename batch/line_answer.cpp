#include "batch/line_answer.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include "answer/answer.h"
#include "batch/equation_line.h"
#include "high_degree/high_degree.h"

namespace tornal {
namespace {

// The highest degree at which a line past 30 whose discs fall short of a record's promises
// goes to the isolation: it takes about 0.13 s at degree 100, 1.4 s at 300 and 30 s at 1000,
// so beyond this the high-degree answer stands as proven.
constexpr int kMostIsolatedDegree = 300;

using LetterOf = std::function<char(long double re, long double im)>;

// The isolation's roots as rows, an m-fold root m times, their test letters judged as the
// dialogue judges its roots, on the values as written.
void AppendIsolated(const RecordWriter& writer, const RecordPlace& place, int degree,
                    const LetterOf& letter, const IsolatedRoots& isolated, std::string& record) {
  std::vector<RootRow> rows;
  const auto row = [&letter](const IsolatedRoot& root) {
    const char test =
        letter(std::strtold(root.re.c_str(), nullptr), std::strtold(root.im.c_str(), nullptr));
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

// Where the answer falls short of the promises, the isolation's record in its place; false
// where it cannot give one.
bool AppendedIsolated(const Answering& answering, const RecordPlace& place, const long double* coef,
                      int degree, const LetterOf& letter, std::string& record) {
  const Asked& asked = answering.asked;
  const RootSet which = asked.realOnly ? RootSet::kRealOnly : RootSet::kAll;
  const std::optional<IsolatedRoots> isolated =
      answering.isolation.Isolate(RequestFor(coef, degree, asked.digits, which));
  if (!isolated || !isolated->complete) return false;
  AppendIsolated(answering.writer, place, degree, letter, *isolated, record);
  return true;
}

// The isolation's record for an equation of degree 1 or more, its test letters judged on the
// equation as the certified answer would solve it; false where it cannot give one.
bool AppendedIsolatedFirst(const Answering& answering, const RecordPlace& place,
                           const Polynomial& equation, std::string& record) {
  const Polynomial solved = EquationAsSolved(equation);
  const LetterOf letter = [&solved](long double re, long double im) {
    return TestLetter(solved, re, im);
  };
  return AppendedIsolated(answering, place, solved.coef, solved.degree, letter, record);
}

// A line whose numbers 80 bits do not hold exactly: the isolation answers the polynomial as
// written. Returns false where it cannot, leaving the record empty.
bool AnswerExactly(const Answering& answering, const RecordPlace& place, const EquationLine& read,
                   const LetterOf& letter, std::string& record) {
  const int degree = static_cast<int>(read.exact.size()) - 1;
  if (degree <= 0) {
    const Outcome outcome = degree < 0 ? Outcome::kZeroPolynomial : Outcome::kNonzeroConstant;
    answering.writer.AppendRows(record, place,
                                {degree < 0 ? 0 : degree, OutcomeName(outcome), nullptr, 0});
    return true;
  }
  if (degree > kMostIsolatedDegree) return false;
  const Asked& asked = answering.asked;
  const RootSet which = asked.realOnly ? RootSet::kRealOnly : RootSet::kAll;
  const std::optional<IsolatedRoots> isolated =
      answering.isolation.Isolate({read.exact, asked.digits, which});
  if (!isolated || !isolated->complete) return false;
  AppendIsolated(answering.writer, place, degree, letter, *isolated, record);
  return true;
}

// The test letters of the line's equation in 80 bits; 'E' where it is beyond their range.
LetterOf LettersOf(const EquationLine& read) {
  if (read.beyondRange) return [](long double, long double) { return 'E'; };
  if (!read.longEquation.empty()) {
    return [&read](long double re, long double im) {
      return HighDegreeTestLetter(read.longEquation, re, im);
    };
  }
  return [&read](long double re, long double im) { return TestLetter(read.equation, re, im); };
}

// A line past degree 30: the high-degree answer, the zero roots tagged as the integer roots
// they are.
void AnswerLongLine(const Answering& answering, const RecordPlace& place,
                    const std::vector<long double>& coef, std::string& record) {
  const HighDegreeAnswer high = AnswerHighDegree(coef);
  std::vector<CertifiedRoot> roots;
  roots.reserve(high.roots.size());
  for (const HighDegreeRoot& r : high.roots) {
    const bool zero = r.radius == 0 && r.re == 0 && r.im == 0;
    roots.push_back({r.re, r.im, r.radius, r.multiplicity,
                     zero ? RootMethod::kInteger : RootMethod::kSimultaneous, r.test,
                     static_cast<int>(roots.size())});
  }
  const int degree = static_cast<int>(coef.size()) - 1;
  const int count = static_cast<int>(roots.size());
  const LetterOf letter = [&coef](long double re, long double im) {
    return HighDegreeTestLetter(coef, re, im);
  };
  const WrittenRoots written(roots.data(), count, answering.asked.realOnly);
  if (degree <= kMostIsolatedDegree && !KeepsThePromises(written, answering.asked) &&
      AppendedIsolated(answering, place, coef.data(), degree, letter, record)) {
    return;
  }
  answering.writer.AppendRoots(record, place, degree,
                               high.settled ? Outcome::kSolved : Outcome::kFallback, written);
}

}  // namespace

void AnswerLine(const Answering& answering, const RecordPlace& place, const std::string& line,
                LineAnswer& answer) {
  answer.skipped = false;
  answer.record.clear();
  answer.message.clear();
  const EquationLine read = ReadEquationLine(line, answering.maxDegree);
  if (read.kind == LineKind::kSkipped) {
    answer.skipped = true;
    return;
  }
  if (read.kind == LineKind::kError) {
    RefuseLine(answering.writer, place, read.message, answer);
    return;
  }
  if (!read.exact.empty() || read.beyondRange) {
    if (AnswerExactly(answering, place, read, LettersOf(read), answer.record)) return;
    if (read.beyondRange) {
      const std::string why = answering.isolation.error().empty()
                                  ? "its precision ceiling or degree bound"
                                  : answering.isolation.error();
      RefuseLine(answering.writer, place,
                 "a coefficient is beyond the 80-bit range, and the exact isolation cannot "
                 "answer: " +
                     why,
                 answer);
      return;
    }
  }
  if (!read.longEquation.empty()) {
    AnswerLongLine(answering, place, read.longEquation, answer.record);
    return;
  }
  // Where the 64-bit answer would fall short for sure, it is tried only if the isolation fails.
  const bool beyond = RootBeyondSafeModuli(read.equation);
  if (beyond && AppendedIsolatedFirst(answering, place, read.equation, answer.record)) return;
  const CertifiedAnswer certified = CertifyEquation(read.equation, answering.effort);
  if (certified.outcome == Outcome::kNonFiniteCoefficient) {
    RefuseLine(answering.writer, place, "a coefficient is not finite", answer);
    return;
  }
  const Asked& asked = answering.asked;
  // The check and the record read the same text.
  const WrittenRoots written(certified.roots, certified.count, asked.realOnly);
  if (!beyond && certified.count > 0 && !KeepsThePromises(written, asked)) {
    const LetterOf letter = [&certified](long double re, long double im) {
      return TestLetter(certified.solved, re, im);
    };
    if (AppendedIsolated(answering, place, certified.solved.coef, certified.solved.degree, letter,
                         answer.record)) {
      return;
    }
  }
  answering.writer.AppendAnswer(answer.record, place, certified, written);
}

void RefuseLine(const RecordWriter& writer, const RecordPlace& place, const std::string& message,
                LineAnswer& answer) {
  answer.skipped = false;
  answer.record.clear();
  answer.message = message;
  writer.AppendError(answer.record, place, message);
}

}  // namespace tornal
