// What the program asks of its terminal and locale before the dialogue starts.
#ifndef TORNAL_SYSTEM_TERMINAL_H_
#define TORNAL_SYSTEM_TERMINAL_H_

namespace tornal {

bool StandardOutputIsTerminal();

// TERM is set and names a terminal other than "dumb", so escape sequences may be written.
bool TerminalTakesEscapes();

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG) is UTF-8. The program's own
// locale stays "C" throughout.
bool LocaleIsUtf8();

}  // namespace tornal

#endif  // TORNAL_SYSTEM_TERMINAL_H_
