// What follows a successful solve: a verification letter for every root, the results table
// and the times line. The report only writes; the dialogue reads and pauses around it.
#ifndef TORNAL_CONSOLE_REPORT_H_
#define TORNAL_CONSOLE_REPORT_H_

#include <ostream>

#include "console/platform.h"
#include "engine/engine.h"

namespace tornal {

// A residual below this (strictly) passes a verification test.
constexpr long double kVerificationTolerance = 1e-10L;

// coef[i] of the result is coef[degree - i] of the equation: its roots are the reciprocals
// of the equation's nonzero roots.
Polynomial ReversedEquation(const Polynomial& equation);

// 'R': the root satisfies the equation; 'I': its reciprocal satisfies the reversed equation;
// 'E': neither. A root exactly 0 has no reciprocal and gets 'E' when the direct test fails.
char VerificationLetter(const Polynomial& equation, const Polynomial& reversed,
                        const Root& root);

// letters[1..count] hold the letters of roots[1..count].
void WriteResultsTable(std::ostream& out, const RootTable& results, const char* letters);

// Verifies every root of a successful solve of the equation, then writes the results table.
void WriteReport(std::ostream& out, const Polynomial& equation, const RootTable& results);

// "   Begin at  9: 5: 3: 7 ...  End at ...  ", 63 characters, no line end.
void WriteTimesLine(std::ostream& out, TimeOfDay begin, TimeOfDay end);

}  // namespace tornal

#endif  // TORNAL_CONSOLE_REPORT_H_
