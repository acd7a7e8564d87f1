// One equation a line, as scripts write them: the reading of a line of the batch's input.
//
// A line is read after dropping one carriage return at its end (files with CRLF line ends).
// Blanks are spaces and tabs; nothing else counts as one.
//  - Skipped: empty, only blanks, or a '#' as the first character after any blanks.
//  - Coefficient form, when the line has none of the characters x X * ^ = (the x or X of a
//    hexadecimal number's "0x" aside): numbers in decreasing powers separated by blanks,
//    "1 -3 6 -12 8"; 1 to 31 of them, the degree one less than their count.
//  - Expression form, every other line: a polynomial in x, "x^3 - 2x + 1", "-0.5*x^2 + 3",
//    "2 x^30 - 1e-3 x", then optionally "=" and a zero ("= 0", "=0.0"). A term is a number, or
//    an optional number and an optional '*' before x, with an optional "^" and a power of
//    decimal digits from 0 to 30 (leading zeros allowed, no sign). Every term but the first has
//    a '+' or '-' before it, the first may; one sign per term. Blanks may stand anywhere between
//    these tokens, and are needed nowhere. The terms of one power are added up in long double,
//    in the order written. The variable is a lowercase x: "X" is an error.
// Numbers are those of ParseReal with hexadecimal constants, at most kMaxNumberLength
// characters each; in the expression form their sign is the term's. "0x" before a hexadecimal
// digit (or a point and one) is a hexadecimal number, otherwise a zero times x: "0x1p3x" is
// 8x, "0x^2" is 0x^2. A number runs on over letters (but x and X), digits, points,
// underscores and a sign after e, E, p or P, so "1.2.3", "2e", "12abc" and "0x1e-3" are bad
// numbers rather than a number and what follows it.
// A coefficient or a sum that is not finite is an error; zero leading coefficients lower the
// degree, as in the dialogue.
//
// The messages, after "column N: ":
//   bad number "T"                          not a number, or a sign without one
//   number too large "T"                    beyond the range of long double
//   number longer than 4096 characters "T"
//   more than 31 coefficients
//   expected a number or x, found "T"       at the start of a term
//   expected x after "*", found "T"
//   expected a power from 0 to 30, found "T"
//   expected +, - or =, found "T"           after a term
//   expected 0 after "=", found "T"
//   expected the end of the line after "= 0", found "T"
//   the terms in x^P add up beyond the largest number
// where "T" is the word or character there (Quote's form) or the words "the end of the line".
#ifndef TORNAL_BATCH_EQUATION_LINE_H_
#define TORNAL_BATCH_EQUATION_LINE_H_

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

#endif  // TORNAL_BATCH_EQUATION_LINE_H_
