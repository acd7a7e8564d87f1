// Reads one line of the batch's input: which form it is in, then the form's own reader, which
// stops at the first thing wrong and says where it is. The coefficient form is read here,
// straight to long double.
#include "batch/equation_line.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/expression_line.h"
#include "batch/line_text.h"
#include "batch/message_quote.h"
#include "number_text/numbers.h"

namespace tornal {
namespace {

// The x of "0x" at the start of a number, followed by what a hexadecimal number needs.
bool IsHexadecimalPrefix(std::string_view line, std::size_t i) {
  if (i == 0 || line[i - 1] != '0') return false;
  if (i >= 2 && IsWordCharacter(line[i - 2])) return false;
  return NumberLength(line.substr(i - 1), kLineNumberForms) > 1;
}

// The form is told by what stands before a comment.
bool IsExpression(std::string_view line) {
  for (std::size_t i = 0; i < line.size() && line[i] != '#'; ++i) {
    switch (line[i]) {
      case '*':
      case '^':
      case '=':
      case '(':
      case ')':
        return true;
      case 'x':
      case 'X':
        if (!IsHexadecimalPrefix(line, i)) return true;
        break;
      default:
        break;
    }
  }
  return false;
}

// A field read, or the message for why it cannot be.
struct NumberRead {
  std::optional<long double> value;
  std::string message;
};

// Reads the field at column i; syntax says whether it has the form of a number, with or
// without a sign.
NumberRead ReadNumber(std::string_view field, std::size_t i, bool syntax) {
  std::optional<long double> value;
  std::string what;
  if (!syntax) {
    what = "bad number ";
  } else if (field.size() > kMaxNumberLength) {
    what = "number longer than " + std::to_string(kMaxNumberLength) + " characters ";
  } else {
    value = ParseReal(field, kLineNumberForms);
    if (value) return {value, std::string()};
    what = "number too large ";
  }
  return {std::nullopt, ColumnMessage(i, what + QuoteForMessage(std::string(field)))};
}

EquationLine ReadCoefficients(std::string_view line, int maxDegree) {
  std::vector<long double> written;
  const std::size_t most = static_cast<std::size_t>(maxDegree) + 1;
  for (std::size_t i = AfterBlanks(line, 0); i < line.size();) {
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (written.size() == most) {
      return LineError(ColumnMessage(i, "more than " + std::to_string(most) + " coefficients"));
    }
    const std::string_view field = line.substr(i, end - i);
    const std::size_t sign = IsSign(field[0]) ? 1 : 0;
    const std::size_t length = NumberLength(field.substr(sign), kLineNumberForms);
    const NumberRead number = ReadNumber(field, i, length > 0 && sign + length == field.size());
    if (!number.value) return LineError(number.message);
    written.push_back(*number.value);
    i = AfterBlanks(line, end);
  }
  return LineEquation(std::vector<long double>(written.rbegin(), written.rend()));
}

}  // namespace

EquationLine ReadEquationLine(std::string_view line, int maxDegree) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t first = AfterBlanks(line, 0);
  if (first == line.size() || line[first] == '#') {
    EquationLine skipped{};
    skipped.kind = LineKind::kSkipped;
    return skipped;
  }
  if (IsExpression(line)) return ReadExpressionLine(line, maxDegree);
  return ReadCoefficients(line, maxDegree);
}

}  // namespace tornal
