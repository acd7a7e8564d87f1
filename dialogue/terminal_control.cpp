/*
 * Each function sends one fixed control string and leaves terminal checks to callers.
 */
#include "dialogue/terminal_control.h"

namespace tornal {

void WriteClearScreen(std::ostream& out) { out << "\x1b[H\x1b[2J"; }

void WriteBell(std::ostream& out) { out << '\a'; }

void WriteReturnToLineStart(std::ostream& out) { out << '\r'; }

}  // namespace tornal
