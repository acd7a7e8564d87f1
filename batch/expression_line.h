// The expression form of an equation line, "(x-1)^2 (x+0.5) = 3x": read, expanded and moved
// to one side exactly, then rounded once to the line's polynomial. equation_line.h has the
// grammar and the messages.
#ifndef TORNAL_BATCH_EXPRESSION_LINE_H_
#define TORNAL_BATCH_EXPRESSION_LINE_H_

#include <string_view>

#include "batch/equation_line.h"

namespace tornal {

// Requires: line is not blank nor a comment, and has no carriage return at its end;
// kMaxDegree <= maxDegree <= kMostLineDegree.
EquationLine ReadExpressionLine(std::string_view line, int maxDegree);

}  // namespace tornal

#endif  // TORNAL_BATCH_EXPRESSION_LINE_H_
