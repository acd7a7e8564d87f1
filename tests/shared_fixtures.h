// Fixtures that several test files share: a root table that shows every write, and the
// reading of the built program's output.
#ifndef TORNAL_TESTS_SHARED_FIXTURES_H_
#define TORNAL_TESTS_SHARED_FIXTURES_H_

#include <sstream>
#include <string>

#include "engine/engine.h"
#include "tests/program_runner.h"

namespace tornal {

// A method no solve writes.
constexpr Method kMark = static_cast<Method>(0x5A);

// Every slot carries a mark and the table claims completeness, so that any write shows.
inline RootTable MarkedTable() {
  RootTable RT{};
  for (Root& root : RT.roots) {
    root.re = 99;
    root.im = 99;
    root.method = kMark;
  }
  RT.complete = 1;
  return RT;
}

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The output with every times line replaced by "<times>"; a last line without its line end
// stays without it.
inline std::string MaskTimes(const std::string& out) {
  std::string masked;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    masked += (IsTimesLine(line) ? "<times>" : line) + "\n";
  }
  if (!out.empty() && out.back() != '\n') masked.pop_back();
  return masked;
}

}  // namespace tornal

#endif  // TORNAL_TESTS_SHARED_FIXTURES_H_
