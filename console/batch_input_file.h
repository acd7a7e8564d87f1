// A file named on the batch command line, read as standard input is: through a fixed buffer,
// one read at a time, so a pipe or a FIFO is answered as its lines arrive.
#ifndef TORNAL_CONSOLE_BATCH_INPUT_FILE_H_
#define TORNAL_CONSOLE_BATCH_INPUT_FILE_H_

#include <streambuf>
#include <string>

#include "console/platform.h"

namespace tornal {

class InputFile final : public std::streambuf {
 public:
  // Opens the file for reading; is_open() says whether it did, open_error() why not (errno).
  explicit InputFile(const std::string& path);
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool is_open() const { return fd_ >= 0; }
  int open_error() const { return openError_; }

 protected:
  // A read the system refuses throws ReadError.
  int_type underflow() override;

 private:
  int fd_;
  int openError_ = 0;
  char buffer_[kStreamBufferSize];
};

}  // namespace tornal

#endif  // TORNAL_CONSOLE_BATCH_INPUT_FILE_H_
