/*
 * Equations and their solve results become single-line text here, and the equation half can be
 * parsed back. The results half solves the equation afresh at each effort and joins the two texts.
 * Blanks delimit the fields, so the writer and the reader must agree on token order.
 */
#include "tests/regression/corpus_line.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tornal {
namespace regression {
namespace {

// Without a precision, %La prints as many hexadecimal digits as the exact value needs, and keeps
// the sign of zero.
std::string Hex(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

// The flag and, for a complete solve, every root of the equation.
std::string ResultText(const Polynomial& equation, Effort effort) {
  RootTable result{};
  SolvePolynomial(equation, effort, result);
  if (result.complete == 0) return "failed";
  std::string text = "solved";
  // The root table is filled from slot 1, so slot 0 is skipped.
  for (int i = 1; i <= equation.degree; ++i) {
    const Root& root = result.roots[i];
    text += ' ' + Hex(root.re) + ' ' + Hex(root.im) + ' ' + MethodTag(root.method);
  }
  return text;
}

}  // namespace

std::string EquationText(const CorpusEquation& entry) {
  std::string set = entry.set;
  // A blank left in the name would split it into two tokens, and the second would be read as the
  // degree.
  std::replace(set.begin(), set.end(), ' ', '_');
  std::string text = set + ' ' + std::to_string(entry.equation.degree);
  for (int i = 0; i <= entry.equation.degree; ++i) text += ' ' + Hex(entry.equation.coef[i]);
  return text;
}

std::string ResultsText(const Polynomial& equation) {
  const std::string low = ResultText(equation, Effort::kLow);
  const std::string high = ResultText(equation, Effort::kHigh);
  return low + " ; " + (high == low ? "same" : high);
}

bool ReadEquationText(const std::string& text, CorpusEquation& entry) {
  std::istringstream in(text);
  int degree = 0;
  // The range check must precede the narrowing cast and the coefficient writes. On failure entry
  // may already be partly overwritten.
  if (!(in >> entry.set >> degree) || degree < 0 || degree > kMaxDegree) return false;
  entry.equation = Polynomial{};
  entry.equation.degree = static_cast<std::uint8_t>(degree);
  for (int i = 0; i <= degree; ++i) {
    std::string number;
    if (!(in >> number)) return false;
    char* end = nullptr;
    entry.equation.coef[i] = std::strtold(number.c_str(), &end);
    // strtold stops at the first character it cannot use, so a token such as 1.5x is rejected
    // here.
    if (*end != '\0') return false;
  }
  std::string rest;
  return !(in >> rest);
}

}  // namespace regression
}  // namespace tornal
