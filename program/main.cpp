// The program's entry: standard input and output through the platform's buffers, handed to
// the batch when the first argument starts with "--batch", to the dialogue otherwise.
#include <iostream>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "dialogue/dialogue.h"
#include "system/platform.h"
#include "system/streams.h"
#include "system/terminal.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  tornal::StandardInput input;
  tornal::StandardOutput output;
  std::istream in(&input);
  std::ostream out(&output);
  if (!arguments.empty() && arguments[0].compare(0, 7, "--batch") == 0) {
    return tornal::RunBatch(arguments, {in, out, std::cerr});
  }
  tornal::SystemPlatform platform;
  const tornal::ConsoleStreams console{in,
                                       out,
                                       std::cerr,
                                       tornal::StandardOutputIsTerminal(),
                                       tornal::TerminalTakesEscapes(),
                                       tornal::LocaleIsUtf8()};
  return tornal::RunProgram(arguments, console, platform);
}
