// The text form of the regression corpus: one line per equation, its results at effort 0 and 1,
//   <set> <degree> <coef[0]> ... <coef[degree]> = solved <re> <im> <tag> ... ; same
// A result is "failed" or "solved" with every root; the second is "same" when it is the first
// again. Every number is a hexadecimal float, so the line holds the exact bits.
#ifndef TORNAL_TESTS_REGRESSION_CORPUS_LINE_H_
#define TORNAL_TESTS_REGRESSION_CORPUS_LINE_H_

#include <string>

#include "engine/engine.h"

namespace tornal {
namespace regression {

// What separates the equation from its result.
constexpr char kResultMark[] = " = ";

struct CorpusEquation {
  std::string set;
  Polynomial equation;
};

// The equation half of a line. Blanks in the set's name become '_'.
std::string EquationText(const CorpusEquation& entry);

// The result half of a line: the equation solved at effort 0, then at effort 1.
std::string ResultsText(const Polynomial& equation);

// Reads an equation half back. False when the text is not one EquationText writes.
bool ReadEquationText(const std::string& text, CorpusEquation& entry);

}  // namespace regression
}  // namespace tornal

#endif  // TORNAL_TESTS_REGRESSION_CORPUS_LINE_H_
