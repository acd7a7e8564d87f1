/*
 * Finds where words of a line end and turns coefficients or an error into an EquationLine. The
 * equation builders agree on the result: ascending powers, leading zeros dropped and the constant
 * term kept, so all-zero input gives degree 0. Positions are byte offsets from 0 and may equal the
 * line's length.
 */
#include "batch/line_text.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace tornal {
namespace {

bool IsExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'p' || c == 'P'; }

}  // namespace

std::size_t AfterBlanks(std::string_view line, std::size_t i) {
  while (i < line.size() && IsBlank(line[i])) ++i;
  return i;
}

bool IsWordCharacter(char c) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return (letter && c != 'x' && c != 'X') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

// From the start of "1e+5-2" this returns 4: the first sign follows e and stays in, the second
// follows a digit and ends the word.
std::size_t WordEnd(std::string_view line, std::size_t i) {
  while (i < line.size()) {
    if (IsWordCharacter(line[i])) {
      ++i;
    } else if (IsSign(line[i]) && i > 0 && IsExponentLetter(line[i - 1])) {
      ++i;
    } else {
      break;
    }
  }
  return i;
}

std::string ColumnMessage(std::size_t i, const std::string& what) {
  return "column " + std::to_string(i + 1) + ": " + what;
}

EquationLine LineError(std::string message) {
  EquationLine read{};
  read.kind = LineKind::kError;
  read.message = std::move(message);
  return read;
}

EquationLine LineEquation(const long double (&coef)[kMaxLineCoefficients]) {
  EquationLine read{};
  read.kind = LineKind::kEquation;
  int degree = kMaxDegree;
  while (degree > 0 && coef[degree] == 0) --degree;
  for (int power = 0; power <= degree; ++power) read.equation.coef[power] = coef[power];
  read.equation.degree = static_cast<std::uint8_t>(degree);
  return read;
}

// Only the slots above the degree are cleared, as bytes: the whole record cleared first takes
// longer than reading a short line.
EquationLine LineEquationFromHighest(const long double* coef, std::size_t count) {
  EquationLine read;
  read.kind = LineKind::kEquation;
  // For the line's 0 0 5 1, count is 4 and degree falls from 3 to 1, leaving coef[1] = 5 and
  // coef[0] = 1.
  std::size_t degree = count - 1;
  while (degree > 0 && coef[count - 1 - degree] == 0) --degree;
  for (std::size_t power = 0; power <= degree; ++power) {
    read.equation.coef[power] = coef[count - 1 - power];
  }
  // All bits zero is +0.
  std::memset(read.equation.coef + degree + 1, 0,
              (kCoefficientSlots - 1 - degree) * sizeof(long double));
  read.equation.degree = static_cast<std::uint8_t>(degree);
  return read;
}

// Zeros go before the size is tested, so a long list with a small true degree still takes the
// fixed form. A nonempty longEquation marks the other form, whose equation stays zeroed.
EquationLine LineEquation(std::vector<long double> coef) {
  while (coef.size() > 1 && coef.back() == 0) coef.pop_back();
  if (coef.size() > static_cast<std::size_t>(kMaxLineCoefficients)) {
    EquationLine read{};
    read.kind = LineKind::kEquation;
    read.longEquation = std::move(coef);
    return read;
  }
  long double fixed[kMaxLineCoefficients] = {};
  for (std::size_t power = 0; power < coef.size(); ++power) fixed[power] = coef[power];
  return LineEquation(fixed);
}

}  // namespace tornal
