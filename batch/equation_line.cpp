// Reads one line of the batch's input: which form it is in, then the form's own reader, which
// stops at the first thing wrong and says where it is.
#include "batch/equation_line.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "number_text/numbers.h"
#include "number_text/quote.h"

namespace tornal {
namespace {

constexpr NumberForms kForms = NumberForms::kDecimalOrHexadecimal;
constexpr int kMaxCoefficients = kMaxDegree + 1;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsVariable(char c) { return c == 'x' || c == 'X'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// Characters that run on from a number into one bad number, rather than follow it: letters
// (x aside, which follows a coefficient), digits, points and underscores.
bool IsWordCharacter(char c) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return (letter && !IsVariable(c)) || IsDigit(c) || c == '.' || c == '_';
}

bool IsExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'p' || c == 'P'; }

// The end of the word that starts at line[i], or continues there: word characters, and a sign
// after an exponent letter, so that "1e+" is quoted whole.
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

// The x of "0x" at the start of a number, followed by what a hexadecimal number needs.
bool IsHexadecimalPrefix(std::string_view line, std::size_t i) {
  if (i == 0 || line[i - 1] != '0') return false;
  if (i >= 2 && IsWordCharacter(line[i - 2])) return false;
  return NumberLength(line.substr(i - 1), kForms) > 1;
}

bool IsExpression(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '*' || c == '^' || c == '=') return true;
    if (IsVariable(c) && !IsHexadecimalPrefix(line, i)) return true;
  }
  return false;
}

std::string ColumnMessage(std::size_t i, const std::string& what) {
  return "column " + std::to_string(i + 1) + ": " + what;
}

// A number read, or the message for why it cannot be.
struct NumberRead {
  std::optional<long double> value;
  std::string message;
};

// Reads text, which starts at column i of the line; syntax says whether it has the form of
// a number, with or without a sign.
NumberRead ReadNumber(std::string_view text, std::size_t i, bool syntax) {
  std::optional<long double> value;
  std::string what;
  if (!syntax) {
    what = "bad number ";
  } else if (text.size() > kMaxNumberLength) {
    what = "number longer than " + std::to_string(kMaxNumberLength) + " characters ";
  } else {
    value = ParseReal(text, kForms);
    if (value) return {value, std::string()};
    what = "number too large ";
  }
  return {std::nullopt, ColumnMessage(i, what + Quote(std::string(text)))};
}

EquationLine Error(std::string message) {
  EquationLine read{};
  read.kind = LineKind::kError;
  read.message = std::move(message);
  return read;
}

// The coefficients by power, with their degree lowered past zero leading coefficients.
EquationLine Equation(const long double (&coef)[kMaxCoefficients]) {
  EquationLine read{};
  read.kind = LineKind::kEquation;
  int degree = kMaxDegree;
  while (degree > 0 && coef[degree] == 0) --degree;
  for (int power = 0; power <= degree; ++power) read.equation.coef[power] = coef[power];
  read.equation.degree = static_cast<std::uint8_t>(degree);
  return read;
}

std::size_t AfterBlanks(std::string_view line, std::size_t i) {
  while (i < line.size() && IsBlank(line[i])) ++i;
  return i;
}

EquationLine ReadCoefficients(std::string_view line) {
  long double written[kMaxCoefficients] = {};
  int count = 0;
  for (std::size_t i = AfterBlanks(line, 0); i < line.size();) {
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (count == kMaxCoefficients) {
      return Error(
          ColumnMessage(i, "more than " + std::to_string(kMaxCoefficients) + " coefficients"));
    }
    const std::string_view field = line.substr(i, end - i);
    const std::size_t sign = IsSign(field[0]) ? 1 : 0;
    const std::size_t length = NumberLength(field.substr(sign), kForms);
    const NumberRead number = ReadNumber(field, i, length > 0 && sign + length == field.size());
    if (!number.value) return Error(number.message);
    written[count++] = *number.value;
    i = AfterBlanks(line, end);
  }
  long double coef[kMaxCoefficients] = {};
  for (int k = 0; k < count; ++k) coef[count - 1 - k] = written[k];
  return Equation(coef);
}

// The expression form, one token at a time from left to right.
class ExpressionReader {
 public:
  explicit ExpressionReader(std::string_view line) : line_(line) {}

  EquationLine Read() {
    SkipBlanks();
    std::optional<std::string> wrong = ReadSignedTerm(/*signRequired=*/false);
    // Every term takes at least one character of the line.
    while (!wrong) {
      SkipBlanks();
      if (i_ == line_.size()) return Equation(coef_);
      if (line_[i_] == '=') return ReadEqualsZero();
      wrong = ReadSignedTerm(/*signRequired=*/true);
    }
    return Error(std::move(*wrong));
  }

 private:
  void SkipBlanks() { i_ = AfterBlanks(line_, i_); }

  // What stands at the current column, for a message: a word, one character (all the bytes
  // of a UTF-8 one) or the end of the line.
  std::string Found() const {
    if (i_ == line_.size()) return "the end of the line";
    std::size_t end = WordEnd(line_, i_);
    if (end == i_) {
      end = i_ + 1;
      if (static_cast<unsigned char>(line_[i_]) >= 0xC0) {
        while (end < line_.size() && end < i_ + 4 &&
               (static_cast<unsigned char>(line_[end]) & 0xC0) == 0x80) {
          ++end;
        }
      }
    }
    return Quote(std::string(line_.substr(i_, end - i_)));
  }

  std::string Expected(const std::string& what) const {
    return ColumnMessage(i_, "expected " + what + ", found " + Found());
  }

  // A term with its sign: nothing on success, else the message.
  std::optional<std::string> ReadSignedTerm(bool signRequired) {
    bool negative = false;
    if (i_ < line_.size() && IsSign(line_[i_])) {
      negative = line_[i_] == '-';
      ++i_;
      SkipBlanks();
    } else if (signRequired) {
      return Expected("+, - or =");
    }
    const std::size_t termStart = i_;
    long double value = 1;
    const std::size_t length = NumberLength(line_.substr(i_), kForms);
    if (length > 0 || (i_ < line_.size() && line_[i_] == '.')) {
      const std::size_t end = WordEnd(line_, i_ + length);
      const NumberRead number = ReadNumber(line_.substr(i_, end - i_), i_, end == i_ + length);
      if (!number.value) return number.message;
      value = *number.value;
      i_ = end;
      SkipBlanks();
      if (i_ < line_.size() && line_[i_] == '*') {
        ++i_;
        SkipBlanks();
        if (i_ == line_.size() || line_[i_] != 'x') return Expected("x after \"*\"");
      }
    } else if (i_ == line_.size() || line_[i_] != 'x') {
      return Expected("a number or x");
    }
    int power = 0;
    if (i_ < line_.size() && line_[i_] == 'x') {
      ++i_;
      power = 1;
      SkipBlanks();
      if (i_ < line_.size() && line_[i_] == '^') {
        ++i_;
        SkipBlanks();
        const std::optional<int> read = ReadPower();
        if (!read) return Expected("a power from 0 to " + std::to_string(kMaxDegree));
        power = *read;
      }
    }
    return Add(power, negative ? -value : value, termStart);
  }

  // Decimal digits from 0 to kMaxDegree, leading zeros allowed; the column stays on them
  // when they are not.
  std::optional<int> ReadPower() {
    const std::size_t end = WordEnd(line_, i_);
    std::size_t i = i_;
    while (i < end && line_[i] == '0') ++i;
    // Two significant digits hold every power allowed.
    if (end == i_ || end - i > 2) return std::nullopt;
    int power = 0;
    for (; i < end; ++i) {
      if (!IsDigit(line_[i])) return std::nullopt;
      power = power * 10 + (line_[i] - '0');
    }
    if (power > kMaxDegree) return std::nullopt;
    i_ = end;
    return power;
  }

  std::optional<std::string> Add(int power, long double value, std::size_t termStart) {
    coef_[power] = written_[power] ? coef_[power] + value : value;
    written_[power] = true;
    if (std::isinf(coef_[power])) {
      return ColumnMessage(termStart, "the terms in x^" + std::to_string(power) +
                                          " add up beyond the largest number");
    }
    return std::nullopt;
  }

  // "= 0" and the end of the line, from the '='.
  EquationLine ReadEqualsZero() {
    ++i_;
    SkipBlanks();
    const std::size_t length = i_ < line_.size() ? NumberLength(line_.substr(i_), kForms) : 0;
    const std::size_t end = WordEnd(line_, i_ + length);
    const std::optional<long double> zero = length > 0 && end == i_ + length
                                                ? ParseReal(line_.substr(i_, length), kForms)
                                                : std::nullopt;
    if (!zero || *zero != 0) return Error(Expected("0 after \"=\""));
    i_ = end;
    SkipBlanks();
    if (i_ < line_.size()) return Error(Expected("the end of the line after \"= 0\""));
    return Equation(coef_);
  }

  std::string_view line_;
  std::size_t i_ = 0;
  long double coef_[kMaxCoefficients] = {};
  bool written_[kMaxCoefficients] = {};
};

}  // namespace

EquationLine ReadEquationLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t first = AfterBlanks(line, 0);
  if (first == line.size() || line[first] == '#') {
    EquationLine skipped{};
    skipped.kind = LineKind::kSkipped;
    return skipped;
  }
  if (IsExpression(line)) return ExpressionReader(line).Read();
  return ReadCoefficients(line);
}

}  // namespace tornal
