// The usage screen, shown when the first option is missing or neither 0 nor 1.
#ifndef TORNAL_CONSOLE_USAGE_H_
#define TORNAL_CONSOLE_USAGE_H_

#include <ostream>

namespace tornal {

// Clear screen and bell only on a terminal; the line end after the bell stays either way.
void WriteUsage(std::ostream& out, bool terminal);

}  // namespace tornal

#endif  // TORNAL_CONSOLE_USAGE_H_
