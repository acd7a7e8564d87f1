// What follows a successful solve: a verification letter for every root, the results table,
// the pause, the begin and end times, and the two line reads that hand back to the dialogue.
#ifndef TORNAL_CONSOLE_REPORT_H_
#define TORNAL_CONSOLE_REPORT_H_

#include <ostream>
#include <string>

#include "console/keyboard.h"
#include "console/platform.h"
#include "engine/engine.h"

namespace tornal {

// A residual below this (strictly) passes a verification test.
constexpr long double kVerificationTolerance = 1e-10L;
// Stands on a terminal while the program waits; the times replace it after the pause.
constexpr char kPausePrompt[] = "Press [ENTER] to continue ";
// How long the pause prompt stands before the times replace it.
constexpr int kPauseMilliseconds = 1500;

// coef[i] of the result is coef[degree - i] of the equation: its roots are the reciprocals
// of the equation's nonzero roots.
Polynomial ReversedEquation(const Polynomial& equation);

// 'R': the root satisfies the equation; 'I': its reciprocal satisfies the reversed equation;
// 'E': neither. A root exactly 0 has no reciprocal and gets 'E' when the direct test fails.
char VerificationLetter(const Polynomial& equation, const Polynomial& reversed,
                        const Root& root);

// letters[1..count] hold the letters of roots[1..count].
void WriteResultsTable(std::ostream& out, const RootTable& results, const char* letters);

// "   Begin at  9: 5: 3: 7 ...  End at ...  ", 63 characters, no line end.
std::string TimesLine(TimeOfDay begin, TimeOfDay end);

// The whole report of a successful solve. On a terminal the pause prompt stands for the
// pause and the times overwrite it; elsewhere the times stand on their own line.
void Report(const Polynomial& equation, const RootTable& results, TimeOfDay begin,
            TimeOfDay end, std::ostream& out, bool terminal, Keyboard& keyboard,
            Platform& platform);

// The two line reads that end every equation: the first finishes the line still open after
// the last coefficient, the second waits for the user's Enter.
void AwaitEnter(Keyboard& keyboard);

}  // namespace tornal

#endif  // TORNAL_CONSOLE_REPORT_H_
