// The program's entry: the real streams and platform, handed to the dialogue.
#include <iostream>
#include <string>
#include <vector>

#include "console/dialogue.h"
#include "console/platform.h"

int main(int argc, char* argv[]) {
  // The dialogue flushes before every read, so the streams need neither the C sync nor a tie.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  tornal::SystemPlatform platform;
  const tornal::ConsoleStreams console{std::cin, std::cout, std::cerr,
                                       tornal::StandardOutputIsTerminal()};
  return tornal::RunProgram(arguments, console, platform);
}
