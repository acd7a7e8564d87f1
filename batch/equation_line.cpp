// Reads one line of the batch's input: which form it is in, then the form's own reader, which
// stops at the first thing wrong and says where it is. The coefficient form is read here,
// straight to long double.
#include "batch/equation_line.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/expression_line.h"
#include "batch/line_text.h"
#include "batch/message_quote.h"
#include "exact/exact_number.h"
#include "exact/exact_text.h"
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
    // Beyond long double: held exactly, where the exponent is within what a line may cost.
    if (ReadExactNumber(field).error == ExactNumberError::kNone) return {HUGE_VALL, {}};
    what = "exponent beyond " + std::to_string(kMaxWrittenExponent) + " ";
  }
  return {std::nullopt, ColumnMessage(i, what + QuoteForMessage(std::string(field)))};
}

// The magnitude of a field of an optional sign and at most 18 digits, exact in 64 bits so that
// no exact reading is needed; -1 for any other field. An integer, not a long double: one
// passed back through memory costs more than the reading.
std::int64_t ShortIntegerMagnitude(std::string_view field) {
  constexpr std::size_t kShortIntegerDigits = 18;
  const std::size_t sign = IsSign(field[0]) ? 1 : 0;
  if (field.size() == sign || field.size() - sign > kShortIntegerDigits) return -1;
  std::int64_t magnitude = 0;
  for (std::size_t k = sign; k < field.size(); ++k) {
    if (field[k] < '0' || field[k] > '9') return -1;
    magnitude = magnitude * 10 + (field[k] - '0');
  }
  return magnitude;
}

// Whether the value read is the number written, exactly.
bool ReadExactly(std::string_view field, long double value) {
  return std::isfinite(value) && SameValue(ReadExactNumber(field).value, ExactNumberOf(value));
}

// The line's numbers exactly, lowest power first, the zeros above the leading one dropped:
// read again, so only lines whose numbers 80 bits do not hold pay for it.
std::vector<std::string> ExactCoefficients(std::string_view line) {
  std::vector<std::string> exact;
  for (std::size_t i = AfterBlanks(line, 0); i < line.size();) {
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    exact.push_back(RationalText(ReadExactNumber(line.substr(i, end - i)).value));
    i = AfterBlanks(line, end);
  }
  std::reverse(exact.begin(), exact.end());
  while (!exact.empty() && exact.back() == "0") exact.pop_back();
  return exact;
}

// The numbers a line of degree 30 at most has.
constexpr std::size_t kFewNumbers = kMaxLineCoefficients;

// The numbers of a line as written, highest power first: on the stack up to degree 30, so
// that an ordinary line allocates nothing.
class WrittenNumbers {
 public:
  void Add(long double value) {
    if (count_ < kFewNumbers) {
      few_[count_] = value;
    } else {
      if (many_.empty()) many_.assign(few_, few_ + kFewNumbers);
      many_.push_back(value);
    }
    ++count_;
  }
  std::size_t size() const { return count_; }

  EquationLine Equation() const {
    if (count_ > kFewNumbers) return LineEquation({many_.rbegin(), many_.rend()});
    return LineEquationFromHighest(few_, count_);
  }

 private:
  long double few_[kFewNumbers];
  std::vector<long double> many_;
  std::size_t count_ = 0;
};

// The batch's most common line, blanks and short integers alone (an optional sign and at most
// 18 digits each, exact in 64 bits): none of its characters is one an expression needs, so it
// is read in one pass, with no look for them first. Its numbers go to values[0..count), highest
// power first; false for any other line, or one of more than kFewNumbers numbers, which the
// full reading takes.
bool ReadShortIntegers(std::string_view line, long double (&values)[kFewNumbers],
                       std::size_t& count) {
  constexpr std::size_t kShortIntegerDigits = 18;
  const char* at = line.data();
  const char* const end = at + line.size();
  count = 0;
  // Every pass reads a number or ends the line.
  for (;;) {
    while (at != end && IsBlank(*at)) ++at;
    if (at == end) return count > 0;
    if (count == kFewNumbers) return false;
    const bool negative = *at == '-';
    if (IsSign(*at)) ++at;
    const char* const digits = at;
    // Unsigned, so that a longer run of digits wraps harmlessly before it is refused.
    std::uint64_t magnitude = 0;
    while (at != end && static_cast<unsigned char>(*at - '0') < 10) {
      magnitude = magnitude * 10 + static_cast<unsigned char>(*at - '0');
      ++at;
    }
    const std::size_t length = static_cast<std::size_t>(at - digits);
    if (length == 0 || length > kShortIntegerDigits || (at != end && !IsBlank(*at))) return false;
    // As ParseReal reads it, "-0" as -0.
    const long double value = static_cast<long double>(magnitude);
    values[count++] = negative ? -value : value;
  }
}

EquationLine ReadCoefficients(std::string_view line, int maxDegree) {
  WrittenNumbers written;
  bool exactly = true;
  bool beyondRange = false;
  const std::size_t most = static_cast<std::size_t>(maxDegree) + 1;
  for (std::size_t i = AfterBlanks(line, 0); i < line.size();) {
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (written.size() == most) {
      return LineError(ColumnMessage(i, "more than " + std::to_string(most) + " coefficients"));
    }
    const std::size_t start = i;
    const std::string_view field = line.substr(start, end - start);
    i = AfterBlanks(line, end);
    if (const std::int64_t magnitude = ShortIntegerMagnitude(field); magnitude >= 0) {
      // As ParseReal reads it, "-0" as -0.
      const long double value = static_cast<long double>(magnitude);
      written.Add(field[0] == '-' ? -value : value);
      continue;
    }
    const std::size_t sign = IsSign(field[0]) ? 1 : 0;
    const std::size_t length = NumberLength(field.substr(sign), kLineNumberForms);
    const NumberRead number = ReadNumber(field, start, length > 0 && sign + length == field.size());
    if (!number.value) return LineError(number.message);
    beyondRange = beyondRange || std::isinf(*number.value);
    exactly = exactly && ReadExactly(field, *number.value);
    written.Add(*number.value);
  }
  if (exactly) return written.Equation();
  EquationLine read{};
  read.kind = LineKind::kEquation;
  read.beyondRange = beyondRange;
  if (!beyondRange) read = written.Equation();
  read.exact = ExactCoefficients(line);
  return read;
}

}  // namespace

EquationLine ReadEquationLine(std::string_view line, int maxDegree) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  long double integers[kFewNumbers];
  std::size_t count = 0;
  if (ReadShortIntegers(line, integers, count)) return LineEquationFromHighest(integers, count);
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
