#include "dialogue/report.h"

#include <cstddef>
#include <cstring>

#include "dialogue/table_field.h"

namespace tornal {
namespace {

constexpr char kRule[] = "-----------------------------------------------------------------\n";

// Right-aligned in four columns. Requires: 1 <= number <= kMaxDegree.
char* AppendRootNumber(char* at, int number) {
  char* const end = at + 4;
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

void WriteResultsTable(std::ostream& out, const Answer& answer) {
  out << "Solution:\n\n"
      << kRule << "   #         real part        imaginary part     test   method  \n"
      << kRule;
  // A row: its number, two fields, the letter and the tag; written with one call.
  char row[4 + 2 * kFieldCapacity + 7 + 1 + 5 + kMethodTagLength + 1];
  for (int i = 0; i < answer.count; ++i) {
    const AnsweredRoot& root = answer.roots[i];
    char* at = AppendRootNumber(row, i + 1);
    at = AppendField(at, root.re);
    at = AppendField(at, root.im);
    at = AppendText(at, "       ");
    *at++ = root.test;
    at = AppendText(at, "     ");
    at = AppendText(at, MethodTag(root.method));
    *at++ = '\n';
    out.write(row, at - row);
  }
  out << kRule << '\n';
}

void WriteTimesLine(std::ostream& out, TimeOfDay begin, TimeOfDay end) {
  char line[64];
  char* at = AppendText(line, "   Begin at ");
  at = AppendTime(at, begin);
  at = AppendText(at, "                    End at ");
  at = AppendTime(at, end);
  at = AppendText(at, "  ");
  out.write(line, at - line);
}

}  // namespace tornal
