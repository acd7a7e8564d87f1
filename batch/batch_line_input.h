// The lines of a batch source, read one at a time from its stream buffer.
#ifndef TORNAL_BATCH_BATCH_LINE_INPUT_H_
#define TORNAL_BATCH_BATCH_LINE_INPUT_H_

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace tornal {

// The longest line kept. A longer one is read past without being kept, so memory stays
// bounded whatever the input; no equation of degree 30 needs a fraction of it.
constexpr std::size_t kMaxBatchLineLength = std::size_t{1} << 20;

enum class LineStatus : std::uint8_t {
  kLine,     // a line, in line
  kTooLong,  // a line longer than kMaxBatchLineLength, read past; line holds its beginning
  kEnd,      // the input ended before another line
};

// Takes what in holds already in blocks, and searches them for line ends, rather than a byte
// at a time. in is read only through this object while it lives.
class BatchLineInput {
 public:
  BatchLineInput(std::streambuf& in, std::ostream& out);

  // Reads up to and past the next '\n', which is not kept, nor a '\r' before it (nor counted
  // against the limit); a last line without '\n' counts. Before every refill of in's buffer,
  // out is flushed: the answers to the lines already read are out before the program waits
  // for more input.
  LineStatus Read(std::string& line);

  // Whether the next read may wait for input: nothing is at hand, here or in in's buffer.
  bool MayWait() const { return next_ == end_ && in_.in_avail() <= 0; }

 private:
  // Takes the next block; false at the end of the input.
  bool Refill();

  std::streambuf& in_;
  std::ostream& out_;
  std::vector<char> block_;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_LINE_INPUT_H_
