#include "console/platform.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "console/stream_errors.h"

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

StandardInput::int_type StandardInput::underflow() {
  const std::size_t n = ReadSome(STDIN_FILENO, buffer_, sizeof buffer_);
  if (n == 0) return traits_type::eof();
  setg(buffer_, buffer_, buffer_ + n);
  return traits_type::to_int_type(buffer_[0]);
}

InputFile::InputFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) openError_ = errno;
}

InputFile::~InputFile() {
  if (fd_ >= 0) close(fd_);
}

InputFile::int_type InputFile::underflow() {
  const std::size_t n = ReadSome(fd_, buffer_, sizeof buffer_);
  if (n == 0) return traits_type::eof();
  setg(buffer_, buffer_, buffer_ + n);
  return traits_type::to_int_type(buffer_[0]);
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

TimeOfDay SystemPlatform::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  TimeOfDay t;
  t.hours = static_cast<std::uint16_t>(local.tm_hour);
  t.minutes = static_cast<std::uint16_t>(local.tm_min);
  // A leap second shows as 60; the times line keeps two columns either way.
  t.seconds = static_cast<std::uint16_t>(local.tm_sec);
  t.hundredths = static_cast<std::uint16_t>(now.tv_nsec / 10000000);
  return t;
}

void SystemPlatform::Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The device and the nanosecond clock together: two equations drawn within the same
// hundredth of a second still get different coefficients.
void SystemPlatform::SeedRandom() {
  std::random_device device;
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{device(), device(), static_cast<std::uint32_t>(ticks),
                     static_cast<std::uint32_t>(ticks >> 32)};
  generator_.seed(seed);
}

int SystemPlatform::Random(int n) {
  std::uniform_int_distribution<int> draw(0, n - 1);
  return draw(generator_);
}

bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

bool TerminalTakesEscapes() {
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

// A locale the system does not know leaves "C", whose character set is ASCII.
bool LocaleIsUtf8() {
  setlocale(LC_CTYPE, "");
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  setlocale(LC_CTYPE, "C");
  return utf8;
}

void WriteClearScreen(std::ostream& out) { out << "\x1b[H\x1b[2J"; }

void WriteBell(std::ostream& out) { out << '\a'; }

void WriteReturnToLineStart(std::ostream& out) { out << '\r'; }

}  // namespace tornal
