#include "console/report.h"

#include "console/numbers.h"

namespace tornal {
namespace {

void WriteRule(std::ostream& out) {
  out << "-----------------------------------------------------------------\n";
}

// Right-aligned in four columns. Requires: 1 <= number <= kMaxDegree.
void WriteRootNumber(std::ostream& out, int number) {
  char text[4] = {' ', ' ', ' ', ' '};
  for (int at = 3; at >= 0 && number > 0; number /= 10, --at) {
    text[at] = static_cast<char>('0' + number % 10);
  }
  out.write(text, sizeof text);
}

// Each of the four numbers right-aligned in two columns, filled with a blank.
// Requires: every field below 100, as the clock gives them.
void WriteTime(std::ostream& out, TimeOfDay t) {
  const unsigned fields[] = {t.hours, t.minutes, t.seconds, t.hundredths};
  char text[11];
  for (int f = 0; f < 4; ++f) {
    char* at = text + 3 * f;
    at[0] = fields[f] >= 10 ? static_cast<char>('0' + fields[f] / 10 % 10) : ' ';
    at[1] = static_cast<char>('0' + fields[f] % 10);
    if (f < 3) at[2] = ':';
  }
  out.write(text, sizeof text);
}

}  // namespace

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
  if (ResidualAt(equation, re, im) < kVerificationTolerance) return 'R';
  if (re == 0 && im == 0) return 'E';
  long double wRe, wIm;
  if (im == 0) {
    wRe = 1 / re;
    wIm = 0;
  } else {
    const long double m = re * re + im * im;
    wRe = re / m;
    wIm = (-im) / m;
  }
  return ResidualAt(reversed, wRe, wIm) < kVerificationTolerance ? 'I' : 'E';
}

void WriteResultsTable(std::ostream& out, const Polynomial& equation, const RootTable& results,
                       const char* letters) {
  out << "Solution:\n\n";
  WriteRule(out);
  out << "   #         real part        imaginary part     test" << "   method  " << '\n';
  WriteRule(out);
  for (int i = 1; i <= equation.degree; ++i) {
    WriteRootNumber(out, i);
    const Root& root = results.roots[i];
    WriteField(out, root.re);
    WriteField(out, root.im);
    out << "       " << letters[i] << "     " << root.method << '\n';
  }
  WriteRule(out);
  out << '\n';
}

void WriteReport(std::ostream& out, const Polynomial& equation, const RootTable& results) {
  const Polynomial reversed = ReversedEquation(equation);
  char letters[kMaxDegree + 1] = {};
  for (int i = 1; i <= equation.degree; ++i) {
    letters[i] = VerificationLetter(equation, reversed, results.roots[i]);
  }
  WriteResultsTable(out, equation, results, letters);
}

void WriteTimesLine(std::ostream& out, TimeOfDay begin, TimeOfDay end) {
  out << "   Begin at ";
  WriteTime(out, begin);
  out << "                    End at ";
  WriteTime(out, end);
  out << "  ";
}

}  // namespace tornal
