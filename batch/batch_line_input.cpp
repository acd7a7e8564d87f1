#include "batch/batch_line_input.h"

#include <algorithm>
#include <cstring>

namespace tornal {
namespace {

// As much as a refill of the program's own input buffers gives at once.
constexpr std::size_t kBlockSize = 65536;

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
    const char* const lineEnd = static_cast<const char*>(std::memchr(start, '\n', held));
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
