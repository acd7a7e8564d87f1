// The usage screen, shown when the first option is missing or neither 0 nor 1.
#ifndef TORNAL_DIALOGUE_USAGE_H_
#define TORNAL_DIALOGUE_USAGE_H_

#include <ostream>

namespace tornal {

struct UsageStyle {
  bool bell;         // standard output is a terminal
  bool clearScreen;  // a terminal that takes escape sequences
  // The character set is UTF-8: line-drawing characters and an arrow; otherwise + - | and >.
  bool lineDrawing;
};

// The line end after the bell stays without the bell as well.
void WriteUsage(std::ostream& out, UsageStyle style);

}  // namespace tornal

#endif  // TORNAL_DIALOGUE_USAGE_H_
