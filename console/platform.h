// The thin layer over the system that only the front end uses: standard input and output,
// whether standard output is a terminal, the terminal's control sequences, the time of day,
// the pause and the random generator. Everything that touches the operating system directly
// lives here.
#ifndef TORNAL_CONSOLE_PLATFORM_H_
#define TORNAL_CONSOLE_PLATFORM_H_

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>

namespace tornal {

struct TimeOfDay {
  std::uint16_t hours;       // 0..23
  std::uint16_t minutes;     // 0..59
  std::uint16_t seconds;     // 0..59
  std::uint16_t hundredths;  // 0..99
};

// The services the dialogue needs beyond its streams. Tests and fuzzers supply their own.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual TimeOfDay Now() = 0;
  virtual void Pause(int milliseconds) = 0;
  // Called before every random equation.
  virtual void SeedRandom() = 0;
  // Uniform in 0..n-1. Requires: n >= 1.
  virtual int Random(int n) = 0;
};

// The real clock, sleep and generator.
class SystemPlatform final : public Platform {
 public:
  TimeOfDay Now() override;
  void Pause(int milliseconds) override;
  void SeedRandom() override;
  int Random(int n) override;

 private:
  std::mt19937_64 generator_;
};

// Large enough that a whole run of ordinary equations from a file takes few system calls.
constexpr std::size_t kStreamBufferSize = 65536;

// Standard input through a fixed buffer. A read the system refuses throws ReadError.
class StandardInput final : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  char buffer_[kStreamBufferSize];
};

// A file named on the batch command line, read as standard input is: through a fixed buffer,
// one read at a time, so a pipe or a FIFO is answered as its lines arrive.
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

// Standard output through a fixed buffer, written when it is full or flushed. A write the
// system refuses throws WriteError; what was not written is dropped. Nothing is written on
// destruction, so the owner flushes at the end.
class StandardOutput final : public std::streambuf {
 public:
  StandardOutput();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void WriteBuffered();

  char buffer_[kStreamBufferSize];
};

bool StandardOutputIsTerminal();

// TERM is set and names a terminal other than "dumb", so escape sequences may be written.
bool TerminalTakesEscapes();

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG) is UTF-8. The program's own
// locale stays "C" throughout.
bool LocaleIsUtf8();

// Terminal control: the clear screen only written to a terminal that takes escape sequences,
// the others only to a terminal.
void WriteClearScreen(std::ostream& out);
void WriteBell(std::ostream& out);
// Back to the first column of the current line, so the next text overwrites it.
void WriteReturnToLineStart(std::ostream& out);

}  // namespace tornal

#endif  // TORNAL_CONSOLE_PLATFORM_H_
