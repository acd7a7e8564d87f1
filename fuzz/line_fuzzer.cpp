// Fuzzes the batch's line reader with arbitrary lines and checks that every line is skipped,
// read as an equation or refused with a message, and that an equation written back, in the
// coefficient form and in the expression form with the round-trip digits, reads again as the
// same polynomial bit for bit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "batch/equation_line.h"
#include "number_text/round_trip_digits.h"

namespace tornal {
namespace {

// A fixed text and a token quoted to 64 characters, each at most a space and a code point
// as long as U+10FFFF.
constexpr std::size_t kMaxMessageLength = 700;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// The 80 bits of the value; the padding of the type is not compared.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

bool SamePolynomial(const Polynomial& a, const Polynomial& b) {
  if (a.degree != b.degree) return false;
  for (int power = 0; power < kCoefficientSlots; ++power) {
    if (!SameBits(a.coef[power], b.coef[power])) return false;
  }
  return true;
}

bool IsBlankOrComment(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

std::string Digits(long double value) {
  char text[kRoundTripCapacity];
  return std::string(text, FormatRoundTripDigits(value, text));
}

// "c d ... 0", decreasing powers.
std::string CoefficientForm(const Polynomial& P) {
  std::string line;
  for (int power = P.degree; power >= 0; --power) {
    line += Digits(P.coef[power]) + (power > 0 ? " " : "");
  }
  return line;
}

// "- 3*x^2 + 0*x^1 + 1*x^0 = 0": every power once, its sign apart from its digits.
std::string ExpressionForm(const Polynomial& P) {
  std::string line;
  for (int power = P.degree; power >= 0; --power) {
    const long double c = P.coef[power];
    line += std::signbit(c) ? "- " : "+ ";
    line += Digits(std::fabs(c)) + "*x^" + std::to_string(power) + " ";
  }
  return line + "= 0";
}

void CheckReadsBack(const std::string& line, const Polynomial& P) {
  const EquationLine again = ReadEquationLine(line);
  Check(again.kind == LineKind::kEquation, "the written form is an equation");
  Check(SamePolynomial(again.equation, P), "the written form reads back bit for bit");
}

void CheckEquation(const Polynomial& P) {
  Check(P.degree <= kMaxDegree, "a degree up to 30");
  Check(P.degree == 0 || P.coef[P.degree] != 0, "a nonzero leading coefficient");
  for (int power = 0; power < kCoefficientSlots; ++power) {
    Check(std::isfinite(P.coef[power]), "finite coefficients");
    if (power > P.degree) Check(SameBits(P.coef[power], 0), "+0 above the degree");
  }
  CheckReadsBack(CoefficientForm(P), P);
  CheckReadsBack(ExpressionForm(P), P);
}

}  // namespace
}  // namespace tornal

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tornal;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const EquationLine read = ReadEquationLine(line);
  Check((read.kind == LineKind::kSkipped) == IsBlankOrComment(line),
        "skipped exactly when blank or a comment");
  switch (read.kind) {
    case LineKind::kSkipped:
      Check(read.message.empty(), "no message for a skipped line");
      break;
    case LineKind::kEquation:
      Check(read.message.empty(), "no message for an equation");
      CheckEquation(read.equation);
      break;
    case LineKind::kError: {
      const std::string& message = read.message;
      Check(message.rfind("column ", 0) == 0, "a message starts with the column");
      Check(message.size() <= kMaxMessageLength, "a short message");
      Check(message.find('\n') == std::string::npos, "a message of one line");
      const unsigned long column = std::strtoul(message.c_str() + 7, nullptr, 10);
      Check(column >= 1 && column <= size + 1, "a column inside the line or just after it");
      break;
    }
  }
  return 0;
}
