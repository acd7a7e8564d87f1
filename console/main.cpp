// The program's entry: standard input and output through the platform's buffers, and the real
// platform, handed to the dialogue.
#include <iostream>
#include <string>
#include <vector>

#include "console/dialogue.h"
#include "console/platform.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  tornal::StandardInput input;
  tornal::StandardOutput output;
  std::istream in(&input);
  std::ostream out(&output);
  tornal::SystemPlatform platform;
  const tornal::ConsoleStreams console{in, out, std::cerr, tornal::StandardOutputIsTerminal(),
                                       tornal::TerminalTakesEscapes(), tornal::LocaleIsUtf8()};
  return tornal::RunProgram(arguments, console, platform);
}
