#include "system/streams.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "system/stream_errors.h"

namespace tornal {
namespace {

// A descriptor someone else made non-blocking is waited on instead of failing.
void AwaitReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  poll(&ready, 1, -1);
}

// Fills the buffer with what one read gives: its size, or 0 at the end of the input. A read
// the system refuses throws ReadError.
std::size_t ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = read(fd, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      AwaitReady(fd, POLLIN);
    } else if (errno != EINTR) {
      throw ReadError(errno);
    }
  }
}

}  // namespace

DescriptorInput::int_type DescriptorInput::underflow() {
  const std::size_t n = ReadSome(fd_, buffer_, sizeof buffer_);
  if (n == 0) return traits_type::eof();
  setg(buffer_, buffer_, buffer_ + n);
  return traits_type::to_int_type(buffer_[0]);
}

StandardInput::StandardInput() : DescriptorInput(STDIN_FILENO) {}

InputFile::InputFile(const std::string& path)
    : DescriptorInput(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) openError_ = errno;
}

InputFile::~InputFile() {
  if (fd_ >= 0) close(fd_);
}

StandardOutput::StandardOutput() { setp(buffer_, buffer_ + sizeof buffer_); }

void StandardOutput::WriteBuffered() {
  const char* next = pbase();
  const char* const end = pptr();
  // Emptied before the writes, so that what a refused write leaves is dropped; the bytes stay
  // in buffer_ until the next output overwrites them.
  setp(buffer_, buffer_ + sizeof buffer_);
  // Each pass writes at least one byte or throws, unless interrupted or not yet ready. A
  // write that takes nothing would never end the loop, so it counts as an output error.
  while (next < end) {
    const ssize_t n = write(STDOUT_FILENO, next, static_cast<std::size_t>(end - next));
    if (n > 0) {
      next += n;
    } else if (n == 0) {
      throw WriteError(EIO);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      AwaitReady(STDOUT_FILENO, POLLOUT);
    } else if (errno != EINTR) {
      throw WriteError(errno);
    }
  }
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  WriteBuffered();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int StandardOutput::sync() {
  WriteBuffered();
  return 0;
}

}  // namespace tornal
