// The lines of a batch source, read one at a time from its stream buffer.
#ifndef TORNAL_BATCH_BATCH_LINE_INPUT_H_
#define TORNAL_BATCH_BATCH_LINE_INPUT_H_

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>

namespace tornal {

// The longest line kept. A longer one is read past without being kept, so memory stays
// bounded whatever the input; no equation of degree 30 needs a fraction of it.
constexpr std::size_t kMaxBatchLineLength = std::size_t{1} << 20;

enum class LineStatus : std::uint8_t {
  kLine,     // a line, in line
  kTooLong,  // a line longer than kMaxBatchLineLength, read past; line holds its beginning
  kEnd,      // the input ended before another line
};

// Reads up to and past the next '\n', which is not kept, nor a '\r' before it (nor counted
// against the limit); a last line without '\n' counts. Before every refill of in's buffer, out is
// flushed: the answers to the lines already read are out before the program waits for more input.
LineStatus ReadBatchLine(std::streambuf& in, std::ostream& out, std::string& line);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_LINE_INPUT_H_
