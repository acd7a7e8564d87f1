/*
 * Builds the results table and the line of times. WriteReport reverses the coefficients once,
 * derives a letter for each root from its residuals, and hands letters and roots to
 * WriteResultsTable, both indexed from 1. Rows and the times line are put together in fixed arrays
 * by the Append helpers, each returning where the next one continues, so the stream's formatting
 * settings do not affect them.
 */
#include "console/report.h"

#include <cstddef>
#include <cstring>

#include "console/numbers.h"

namespace tornal {
namespace {

constexpr char kRule[] = "-----------------------------------------------------------------\n";

// Right-aligned in four columns. Requires: 1 <= number <= kMaxDegree.
char* AppendRootNumber(char* at, int number) {
  char* const end = at + 4;
  // Filled from the right: 12 gives '2', then '1', and once number is 0 the columns left become
  // blanks.
  for (char* digit = end - 1; digit >= at; --digit, number /= 10) {
    *digit = number > 0 ? static_cast<char>('0' + number % 10) : ' ';
  }
  return end;
}

// Each of the four numbers right-aligned in two columns, filled with a blank.
// Requires: every field below 100, as the clock gives them.
char* AppendTime(char* at, TimeOfDay t) {
  const unsigned fields[] = {t.hours, t.minutes, t.seconds, t.hundredths};
  for (int f = 0; f < 4; ++f) {
    *at++ = fields[f] >= 10 ? static_cast<char>('0' + fields[f] / 10 % 10) : ' ';
    *at++ = static_cast<char>('0' + fields[f] % 10);
    if (f < 3) *at++ = ':';
  }
  return at;
}

char* AppendText(char* at, const char* text) {
  const std::size_t size = std::strlen(text);
  std::memcpy(at, text, size);
  return at + size;
}

}  // namespace

// The roots of the result are the reciprocals of the equation's nonzero roots: x^2 - 5x + 6 with
// roots 2 and 3 becomes 6x^2 - 5x + 1 with roots 1/2 and 1/3.
Polynomial ReversedEquation(const Polynomial& equation) {
  Polynomial reversed{};
  reversed.degree = equation.degree;
  for (int i = 0; i <= equation.degree; ++i) reversed.coef[i] = equation.coef[equation.degree - i];
  return reversed;
}

char VerificationLetter(const Polynomial& equation, const Polynomial& reversed,
                        const Root& root) {
  const long double re = root.re;
  const long double im = root.im;
  // 'R' means the root itself passes, 'I' that only its reciprocal passes on the reversed
  // polynomial, 'E' that neither does. A NaN residual compares false and so never passes.
  if (ResidualAt(equation, re, im) < kVerificationTolerance) return 'R';
  // Zero has no reciprocal; leaving here keeps the divisions below from dividing by it.
  if (re == 0 && im == 0) return 'E';
  long double wRe, wIm;
  if (im == 0) {
    wRe = 1 / re;
    wIm = 0;
  } else {
    // The reciprocal is the conjugate over the squared modulus: 3 + 4i has m = 25 and gives 0.12 -
    // 0.16i.
    const long double m = re * re + im * im;
    wRe = re / m;
    wIm = (-im) / m;
  }
  return ResidualAt(reversed, wRe, wIm) < kVerificationTolerance ? 'I' : 'E';
}

void WriteResultsTable(std::ostream& out, const RootTable& results, const char* letters) {
  out << "Solution:\n\n" << kRule
      << "   #         real part        imaginary part     test   method  \n" << kRule;
  // A row: its number, two fields, the letter and the tag; written with one call.
  char row[4 + 2 * kFieldCapacity + 7 + 1 + 5 + kMethodTagLength + 1];
  for (int i = 1; i <= results.count; ++i) {
    const Root& root = results.roots[i];
    char* at = AppendRootNumber(row, i);
    at = AppendField(at, root.re);
    at = AppendField(at, root.im);
    // These blanks and the five after the letter are counted in row's size, so change them
    // together.
    at = AppendText(at, "       ");
    *at++ = letters[i];
    at = AppendText(at, "     ");
    at = AppendText(at, MethodTag(root.method));
    *at++ = '\n';
    out.write(row, at - row);
  }
  out << kRule << '\n';
}

void WriteReport(std::ostream& out, const Polynomial& equation, const RootTable& results) {
  const Polynomial reversed = ReversedEquation(equation);
  char letters[kMaxDegree + 1] = {};
  for (int i = 1; i <= results.count; ++i) {
    letters[i] = VerificationLetter(equation, reversed, results.roots[i]);
  }
  WriteResultsTable(out, results, letters);
}

void WriteTimesLine(std::ostream& out, TimeOfDay begin, TimeOfDay end) {
  // Each time takes 11 characters whatever its value, so the length is constant. No line end is
  // written: the cursor stays on this line.
  char line[64];
  char* at = AppendText(line, "   Begin at ");
  at = AppendTime(at, begin);
  at = AppendText(at, "                    End at ");
  at = AppendTime(at, end);
  at = AppendText(at, "  ");
  out.write(line, at - line);
}

}  // namespace tornal
