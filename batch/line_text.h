// What both forms of an equation line share: the characters that separate and end numbers,
// the column of a message, and the line read.
#ifndef TORNAL_BATCH_LINE_TEXT_H_
#define TORNAL_BATCH_LINE_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "batch/equation_line.h"
#include "engine/engine.h"
#include "number_text/numbers.h"

namespace tornal {

constexpr NumberForms kLineNumberForms = NumberForms::kDecimalOrHexadecimal;
constexpr int kMaxLineCoefficients = kMaxDegree + 1;

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsSign(char c) { return c == '+' || c == '-'; }

std::size_t AfterBlanks(std::string_view line, std::size_t i);

// Characters that run on from a number into one bad number, rather than follow it: letters
// (x and X aside, which follow a coefficient), digits, points and underscores.
bool IsWordCharacter(char c);

// The end of the word that starts at line[i], or continues there: word characters, and a sign
// after an exponent letter, so that "1e+" is quoted whole.
std::size_t WordEnd(std::string_view line, std::size_t i);

// "column N: what", with N counted in bytes from 1 for the byte at line[i].
std::string ColumnMessage(std::size_t i, const std::string& what);

EquationLine LineError(std::string message);

// The coefficients by power, with their degree lowered past zero leading coefficients.
EquationLine LineEquation(const long double (&coef)[kMaxLineCoefficients]);
// As above for coef[0..count) in decreasing powers, as a coefficient line writes them, with no
// copy between. Requires: 1 <= count <= kMaxLineCoefficients.
EquationLine LineEquationFromHighest(const long double* coef, std::size_t count);
// As above for any number of coefficients: the degree-30 polynomial where the degree is 30
// or less, the long one beyond.
EquationLine LineEquation(std::vector<long double> coef);

}  // namespace tornal

#endif  // TORNAL_BATCH_LINE_TEXT_H_
