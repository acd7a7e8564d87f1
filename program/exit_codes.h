// The statuses the program exits with, from either front end.
#ifndef TORNAL_PROGRAM_EXIT_CODES_H_
#define TORNAL_PROGRAM_EXIT_CODES_H_

namespace tornal {

// After the usage screen, a failed solve, the end of input at a degree prompt, or a batch whose
// every line was answered.
constexpr int kExitSuccess = 0;
// The dialogue: typed text that is not a number, or input that ends inside an equation.
constexpr int kExitBadInput = 106;
// The values sysexits.h gives EX_USAGE, EX_DATAERR and EX_IOERR: a bad batch command line, a
// batch line that could not be read, input that cannot be read or output that cannot be
// written.
constexpr int kExitUsage = 64;
constexpr int kExitBadLine = 65;
constexpr int kExitIoError = 74;

}  // namespace tornal

#endif  // TORNAL_PROGRAM_EXIT_CODES_H_
