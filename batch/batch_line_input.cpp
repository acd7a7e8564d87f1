#include "batch/batch_line_input.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tornal {
namespace {

// As much as a refill of the program's own input buffers gives at once.
constexpr std::size_t kBlockSize = 65536;

// The words searched inline for a line end before the library's search, whose call costs
// more than a short line's own search.
constexpr std::size_t kInlineWords = 4;

// The first '\n' in start[0, held), or null: a word's bytes equal to it are its zero bytes
// after an exclusive or, and the lowest flag of the borrow trick marks the first of them.
const char* FindLineEnd(const char* start, std::size_t held) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (std::size_t w = 0; w < kInlineWords && i + sizeof(std::uint64_t) <= held; ++w) {
    std::uint64_t word;
    std::memcpy(&word, start + i, sizeof word);
    const std::uint64_t x = word ^ (kOnes * '\n');
    const std::uint64_t found = (x - kOnes) & ~x & kHighs;
    if (found != 0) return start + i + __builtin_ctzll(found) / 8;
    i += sizeof word;
  }
  return static_cast<const char*>(std::memchr(start + i, '\n', held - i));
}

}  // namespace

BatchLineInput::BatchLineInput(std::streambuf& in, std::ostream& out)
    : in_(in), out_(out), block_(kBlockSize) {}

// What in's buffer holds is taken without a refill; only an empty buffer is refilled, after
// the flush, one byte taken so that a pipe's read returns as soon as anything comes.
bool BatchLineInput::Refill() {
  using Traits = std::streambuf::traits_type;
  next_ = 0;
  end_ = 0;
  const std::streamsize held = in_.in_avail();
  if (held > 0) {
    const std::streamsize most = static_cast<std::streamsize>(block_.size());
    end_ = static_cast<std::size_t>(in_.sgetn(block_.data(), std::min(held, most)));
    return end_ > 0;
  }
  out_.flush();
  const Traits::int_type c = in_.sbumpc();
  if (Traits::eq_int_type(c, Traits::eof())) return false;
  block_[0] = Traits::to_char_type(c);
  end_ = 1;
  return true;
}

LineStatus BatchLineInput::Read(std::string& line) {
  line.clear();
  bool any = false;
  bool tooLong = false;
  // One byte beyond the limit is kept, for the carriage return of a CR LF.
  constexpr std::size_t kKept = kMaxBatchLineLength + 1;
  // Every pass takes the rest of a block or ends the line; the input runs out at last.
  for (;;) {
    if (next_ == end_ && !Refill()) {
      if (!any) return LineStatus::kEnd;
      break;
    }
    any = true;
    const char* const start = block_.data() + next_;
    const std::size_t held = end_ - next_;
    const char* const lineEnd = FindLineEnd(start, held);
    const std::size_t taken = lineEnd != nullptr ? static_cast<std::size_t>(lineEnd - start) : held;
    const std::size_t room = kKept - std::min(line.size(), kKept);
    line.append(start, std::min(taken, room));
    tooLong = tooLong || taken > room;
    next_ += taken;
    if (lineEnd != nullptr) {
      ++next_;
      break;
    }
  }
  if (!tooLong && !line.empty() && line.back() == '\r') line.pop_back();
  if (tooLong || line.size() > kMaxBatchLineLength) {
    line.resize(kMaxBatchLineLength);
    return LineStatus::kTooLong;
  }
  return LineStatus::kLine;
}

}  // namespace tornal
