// Standard input, the files the batch names and standard output, through fixed buffers of the
// program's own. A read or write the system refuses throws ReadError or WriteError.
#ifndef TORNAL_SYSTEM_STREAMS_H_
#define TORNAL_SYSTEM_STREAMS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>

namespace tornal {

// Large enough that a whole run of ordinary equations from a file takes few system calls.
constexpr std::size_t kStreamBufferSize = 65536;

// The one reader of standard input and files: one read at a time, so a pipe or a FIFO is
// answered as its lines arrive.
class DescriptorInput : public std::streambuf {
 public:
  DescriptorInput(const DescriptorInput&) = delete;
  DescriptorInput& operator=(const DescriptorInput&) = delete;

 protected:
  explicit DescriptorInput(int fd) : fd_(fd) {}
  ~DescriptorInput() override = default;
  int_type underflow() override;

  int fd_;

 private:
  char buffer_[kStreamBufferSize];
};

class StandardInput final : public DescriptorInput {
 public:
  StandardInput();
};

// A file named on the batch command line.
class InputFile final : public DescriptorInput {
 public:
  // Opens the file for reading; is_open() says whether it did, open_error() why not (errno).
  explicit InputFile(const std::string& path);
  ~InputFile() override;

  bool is_open() const { return fd_ >= 0; }
  int open_error() const { return openError_; }

 private:
  int openError_ = 0;
};

// The bytes at which a write to a pipe is never interleaved with another writer's.
constexpr std::size_t kPipeAtomicSize = 4096;

// Standard output in blocks: kStreamBufferSize bytes to a regular file, kPipeAtomicSize to
// anything else (a pipe, a terminal). One sputn is never cut between writes unless it is larger
// than a block, so a caller that writes each record with one call and flushes only between
// records has every write end on a record boundary. To a regular file, a block is never left
// half written: the termination signals wait until the write is done, a block that would pass
// the file-size limit is not begun (SIGXFSZ, or WriteError(EFBIG) where it is ignored), and a
// block the system refuses part of is cut off again. What a refused write leaves is dropped.
// Nothing is written on destruction, so the owner flushes at the end.
class StandardOutput final : public std::streambuf {
 public:
  StandardOutput();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  void WriteBuffered();
  void WriteBlock(const char* data, std::size_t size);
  void WriteAll(const char* data, std::size_t size);

  bool regularFile_;
  std::optional<std::uint64_t> fileSizeLimit_;  // RLIMIT_FSIZE, where there is one
  std::size_t blockSize_;
  char buffer_[kStreamBufferSize];
};

}  // namespace tornal

#endif  // TORNAL_SYSTEM_STREAMS_H_
