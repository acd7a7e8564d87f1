// The dialogue's terminal control: the clear screen is only written to a terminal that takes
// escape sequences, the others only to a terminal.
#ifndef TORNAL_DIALOGUE_TERMINAL_CONTROL_H_
#define TORNAL_DIALOGUE_TERMINAL_CONTROL_H_

#include <ostream>

namespace tornal {

void WriteClearScreen(std::ostream& out);
void WriteBell(std::ostream& out);
// Back to the first column of the current line, so the next text overwrites it.
void WriteReturnToLineStart(std::ostream& out);

}  // namespace tornal

#endif  // TORNAL_DIALOGUE_TERMINAL_CONTROL_H_
