// What the program's stream buffers throw when the system refuses a read or a write. The
// dialogue lets them pass; RunProgram turns them into one message and the exit status for
// input and output errors.
#ifndef TORNAL_SYSTEM_STREAM_ERRORS_H_
#define TORNAL_SYSTEM_STREAM_ERRORS_H_

#include <system_error>

namespace tornal {

// error is the errno of the refused call.
class ReadError : public std::system_error {
 public:
  explicit ReadError(int error) : std::system_error(error, std::generic_category()) {}
};

class WriteError : public std::system_error {
 public:
  explicit WriteError(int error) : std::system_error(error, std::generic_category()) {}
};

}  // namespace tornal

#endif  // TORNAL_SYSTEM_STREAM_ERRORS_H_
