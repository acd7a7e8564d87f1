// The program's main flow: the command-line options, the usage screen, and one dialogue per
// equation until the input ends, a typed number is bad or a solve fails.
#ifndef TORNAL_CONSOLE_DIALOGUE_H_
#define TORNAL_CONSOLE_DIALOGUE_H_

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "console/platform.h"

namespace tornal {

// Exit status after the usage screen, a failed solve, or the end of input at a degree prompt.
constexpr int kExitSuccess = 0;
// Exit status for typed text that is not a number, or input that ends inside an equation.
constexpr int kExitBadInput = 106;
// Exit status when the input cannot be read or the output cannot be written; the value
// sysexits.h gives EX_IOERR.
constexpr int kExitIoError = 74;

struct ConsoleStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  // Standard output is a terminal: bell, pause and the times over the prompt.
  bool terminal;
  // The terminal, if it is one, takes escape sequences: the screen is cleared.
  bool escapes = true;
  // The locale's character set is UTF-8: the usage box is drawn with line-drawing characters.
  bool utf8 = true;

  bool clearsScreen() const { return terminal && escapes; }
};

// arguments are the command-line arguments after the program name; "--version" as the first
// writes the program's name and version. Returns the exit status;
// never exits, never throws, and never reads past the end of input. The buffers of in and out
// may throw ReadError and WriteError (console/stream_errors.h): the run ends there with a
// message and kExitIoError. out is made to pass on exceptions from its buffer, and flushed at
// the end.
int RunProgram(const std::vector<std::string>& arguments, const ConsoleStreams& console,
               Platform& platform);

}  // namespace tornal

#endif  // TORNAL_CONSOLE_DIALOGUE_H_
