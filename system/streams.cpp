#include "system/streams.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// Where the next write to standard output, a regular file, lands: its end when it was opened
// to append, else its offset; -1 when the system does not say.
off_t FileEnd() {
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags >= 0 && (flags & O_APPEND) != 0) {
    struct stat status {};
    return fstat(STDOUT_FILENO, &status) == 0 ? status.st_size : -1;
  }
  return lseek(STDOUT_FILENO, 0, SEEK_CUR);
}

// The signals that end a process held back for the lifetime of the object: a write to a
// regular file that one of them interrupts may stop half way.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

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

StandardOutput::StandardOutput() {
  struct stat status {};
  regularFile_ = fstat(STDOUT_FILENO, &status) == 0 && S_ISREG(status.st_mode);
  // Only the process itself could change it, and it does not.
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    fileSizeLimit_ = static_cast<std::uint64_t>(limit.rlim_cur);
  }
  blockSize_ = regularFile_ ? kStreamBufferSize : kPipeAtomicSize;
  setp(buffer_, buffer_ + blockSize_);
}

void StandardOutput::WriteBuffered() {
  const char* const begin = pbase();
  const std::size_t size = static_cast<std::size_t>(pptr() - begin);
  // Emptied before the writes, so that what a refused write leaves is dropped; the bytes stay
  // in buffer_ until the next output overwrites them.
  setp(buffer_, buffer_ + blockSize_);
  if (size > 0) WriteBlock(begin, size);
}

void StandardOutput::WriteBlock(const char* data, std::size_t size) {
  if (!regularFile_) {
    WriteAll(data, size);
    return;
  }
  const off_t start = FileEnd();
  if (start >= 0 && fileSizeLimit_ && static_cast<std::uint64_t>(start) + size > *fileSizeLimit_) {
    raise(SIGXFSZ);
    throw WriteError(EFBIG);
  }
  const SignalsHeld held;
  try {
    WriteAll(data, size);
  } catch (const WriteError&) {
    if (start >= 0) ftruncate(STDOUT_FILENO, start);
    throw;
  }
}

// Each pass writes at least one byte or throws, unless interrupted or not yet ready. A write
// that takes nothing would never end the loop, so it counts as an output error.
void StandardOutput::WriteAll(const char* data, std::size_t size) {
  const char* next = data;
  const char* const end = data + size;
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

std::streamsize StandardOutput::xsputn(const char* data, std::streamsize size) {
  const auto bytes = static_cast<std::size_t>(size);
  if (bytes > static_cast<std::size_t>(epptr() - pptr())) {
    WriteBuffered();
    if (bytes >= blockSize_) {
      WriteBlock(data, bytes);
      return size;
    }
  }
  std::memcpy(pptr(), data, bytes);
  pbump(static_cast<int>(size));
  return size;
}

int StandardOutput::sync() {
  WriteBuffered();
  return 0;
}

}  // namespace tornal
