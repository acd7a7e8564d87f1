// One equation a line, as scripts and people write them: the reading of a line of the batch's
// input.
//
// A line is read after dropping one carriage return at its end (files with CRLF line ends).
// Blanks are spaces and tabs; nothing else counts as one.
//  - Skipped: empty, only blanks, or a '#' as the first character after any blanks.
//  - Coefficient form, when the line before any '#' has none of x X * ^ = ( ) (the x or X of
//    a hexadecimal number's "0x" aside): numbers in decreasing powers separated by blanks,
//    "1 -3 6 -12 8"; 1 to D + 1 of them, the degree one less than their count. Read straight
//    to long double; a '#' here is a bad number.
//  - Expression form, every other line: a polynomial in x, optionally "=" and another one,
//    optionally a comment from '#' to the end of the line:
//      "x^3 - 2x + 1", "(x-1)^3 (x^2+1)", "2*x**2 = 1 - x", "x² − 1  # unit roots"
//      sum     term, then terms each after '+' or '-' (U+2212 counts as '-')
//      term    signed factors with '*' between them; none is needed before a '(', nor
//              before an x that follows a bare number: "2x", "2(x+1)", "(x-1)(x+2)"
//      signed  an optional sign, then a factor; so one sign may follow any operator:
//              "x^2 + -4", "2*-x", "= -1"
//      factor  a number, x or "(" sum ")", with an optional power: "^" or "**" and decimal
//              digits, or superscript digits ⁰¹²³⁴⁵⁶⁷⁸⁹ ("x³⁰"); a power from 0 to D
//              (leading zeros allowed, no sign), binding closer than a sign: -x^2 = -(x^2)
//    Parentheses nest up to 100 deep; blanks may stand between any two tokens and are needed
//    nowhere. The variable is a lowercase x: "X" is an error.
//    Every number is the exact rational it writes (0.1 is 1/10, a hexadecimal constant its
//    binary value); the expansion, the sums of like terms and the moving of the right side
//    over are exact, and each coefficient is rounded once, to nearest, to long double at
//    the end. A coefficient that is exactly zero is -0 only where every term of its power on
//    the left was a -0 (a negative sign times zero times a power of x) and those on the
//    right, if any, were not all -0: as adding up in long double in the order written and
//    taking the right from the left would give it.
// Numbers are those of ParseReal with hexadecimal constants, at most kMaxNumberLength
// characters each. "0x" before a hexadecimal digit (or a point and one) is a hexadecimal
// number, otherwise a zero times x: "0x1p3x" is 8x, "0x^2" is 0x^2. A number runs on over
// letters (but x and X), digits, points, underscores and a sign after e, E, p or P, so
// "1.2.3", "2e", "12abc" and "0x1e-3" are bad numbers rather than a number and what follows.
// Every number is the exact rational it says; a coefficient 80 bits round, or one beyond
// their range, goes with the line exactly (EquationLine::exact). Zero leading coefficients
// lower the degree, as in the dialogue. D is the highest degree the run lets a line have:
// kMostLineDegree unless --max-degree asks for less (ReadEquationLine's own default is 30,
// the engine's).
//
// The messages, after "column N: ":
//   bad number T                            not a number, or a sign without one
//   number longer than 4096 characters T
//   exponent beyond 100000 T                what one number may cost, in either form
//   more than D + 1 coefficients
//   expected a number, x or "(", found T    where a factor starts
//   expected a power from 0 to D, found T
//   expected +, - or =, found T             after a term, on the left
//   expected +, - or ")", found T           after a term, in parentheses
//   expected +, - or the end of the line, found T    after a term, on the right
//   the power takes the degree past D       at the power
//   the product takes the degree past D     at the factor
//   parentheses nested deeper than 100      at the '('
//   the exact values grow past the bound of one line
//                                           a value over 2 MiB, or a line's work past its
//                                           bound, at the operation that would take it there
// where T is the text there in QuoteForMessage's form (printable ASCII in quotes, other
// characters by code point, U+00A0; bytes that are not UTF-8 as \xHH) or the words "the end
// of the line".
#ifndef TORNAL_BATCH_EQUATION_LINE_H_
#define TORNAL_BATCH_EQUATION_LINE_H_

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace tornal {

// The highest degree a run may let its lines have (--max-degree): the answer takes seconds
// there, and a line of 1 MiB holds that many coefficients of up to a hundred characters.
constexpr int kMostLineDegree = 10000;

enum class LineKind {
  kSkipped,   // blank or a comment
  kEquation,  // equation holds the line's polynomial
  kError,     // message says what is wrong and where
};

struct EquationLine {
  LineKind kind;
  // kEquation of degree 30 or less: degree is the highest power with a nonzero coefficient,
  // 0 when every coefficient is zero; every slot above the degree is +0.
  Polynomial equation;
  // kEquation of a higher degree: its coefficients, lowest power first, the last one nonzero;
  // empty for every other line, whose equation is in `equation`.
  std::vector<long double> longEquation;
  // kError: the column (counted in bytes from 1) and what is wrong there, with the offending
  // text quoted by QuoteForMessage, e.g. `column 7: bad number "1.2.3"`. No line end, no
  // program name.
  std::string message;
  // kEquation, where `equation` is not exactly the line's polynomial (a number rounded to 80
  // bits, or beyond their range): the line's coefficients exactly, as rational text ("p/q"),
  // lowest power first, without zeros above the leading one. Empty where `equation` is exact.
  std::vector<std::string> exact;
  // A coefficient beyond the range of long double: `equation` holds nothing to solve.
  bool beyondRange = false;
};

// line holds no line feed; any byte may stand in it. Requires: kMaxDegree <= maxDegree <=
// kMostLineDegree.
EquationLine ReadEquationLine(std::string_view line, int maxDegree = kMaxDegree);

}  // namespace tornal

#endif  // TORNAL_BATCH_EQUATION_LINE_H_
