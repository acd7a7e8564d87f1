// The program's main flow: the command-line options, the usage screen, and one dialogue per
// equation until the input ends, a typed number is bad or a solve fails.
#ifndef TORNAL_DIALOGUE_DIALOGUE_H_
#define TORNAL_DIALOGUE_DIALOGUE_H_

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "system/platform.h"

namespace tornal {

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

#endif  // TORNAL_DIALOGUE_DIALOGUE_H_
