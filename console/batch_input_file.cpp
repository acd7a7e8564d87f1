/*
 * A read-only stream buffer over a file descriptor: the constructor opens it, underflow refills
 * the buffer and the destructor closes it.
 */
#include "console/batch_input_file.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/stream_errors.h"

namespace tornal {

InputFile::InputFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) openError_ = errno;
}

InputFile::~InputFile() {
  if (fd_ >= 0) close(fd_);
}

InputFile::int_type InputFile::underflow() {
  for (;;) {
    const ssize_t n = read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      setg(buffer_, buffer_, buffer_ + n);
      return traits_type::to_int_type(buffer_[0]);
    }
    if (n == 0) return traits_type::eof();
    // Nothing to read yet on a nonblocking descriptor: wait without a timeout, then read again.
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd ready{fd_, POLLIN, 0};
      poll(&ready, 1, -1);
    } else if (errno != EINTR) {
      throw ReadError(errno);
    }
  }
}

}  // namespace tornal
