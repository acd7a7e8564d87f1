// One equation a line, as scripts write them: the reading of a line of the batch's input.
//
// A line is read after dropping one carriage return at its end (files with CRLF line ends).
// Blanks are spaces and tabs; nothing else counts as one.
//  - Skipped: empty, only blanks, or a '#' as the first character after any blanks.
//  - Coefficient form, when the line has none of the characters x X * ^ = (the x of a
//    hexadecimal number's "0x" aside): numbers in decreasing powers separated by blanks,
//    "1 -3 6 -12 8"; 1 to 31 of them, the degree one less than their count.
//  - Expression form, every other line: a polynomial in x, "x^3 - 2x + 1", "-0.5*x^2 + 3",
//    "2 x^30 - 1e-3 x", then optionally "= 0". A term is a number, or an optional number and an
//    optional '*' before x, with an optional "^" and a power of decimal digits from 0 to 30
//    (leading zeros allowed). Every term but the first has a '+' or '-' before it, the first
//    may; one sign per term. Blanks may stand anywhere between these tokens, and are needed
//    nowhere. The terms of one power are added up in long double, in the order written.
// Numbers are those of ParseReal with hexadecimal constants, at most kMaxTokenLength
// characters each; in the expression form their sign is the term's.
// A coefficient or a sum that is not finite is an error; zero leading coefficients lower the
// degree, as in the dialogue.
#ifndef TORNAL_CONSOLE_EQUATION_LINE_H_
#define TORNAL_CONSOLE_EQUATION_LINE_H_

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace tornal {

enum class LineKind {
  kSkipped,   // blank or a comment
  kEquation,  // equation holds the line's polynomial
  kError,     // message says what is wrong and where
};

struct EquationLine {
  LineKind kind;
  // kEquation: degree is the highest power with a nonzero coefficient, 0 when every
  // coefficient is zero; every slot above the degree is +0.
  Polynomial equation;
  // kError: the column (counted in bytes from 1) and what is wrong there, with the offending
  // text quoted by Quote, e.g. `column 7: bad number "1.2.3"`. No line end, no program name.
  std::string message;
};

// line holds no line feed; any byte may stand in it.
EquationLine ReadEquationLine(std::string_view line);

}  // namespace tornal

#endif  // TORNAL_CONSOLE_EQUATION_LINE_H_
