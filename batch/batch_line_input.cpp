#include "batch/batch_line_input.h"

namespace tornal {

LineStatus ReadBatchLine(std::streambuf& in, std::ostream& out, std::string& line) {
  using Traits = std::streambuf::traits_type;
  line.clear();
  bool any = false;
  bool tooLong = false;
  for (;;) {
    if (in.in_avail() <= 0) out.flush();
    const Traits::int_type c = in.sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      if (!any) return LineStatus::kEnd;
      break;
    }
    any = true;
    const char ch = Traits::to_char_type(c);
    if (ch == '\n') break;
    // One byte beyond the limit is kept, for the carriage return of a CR LF.
    if (line.size() <= kMaxBatchLineLength) {
      line.push_back(ch);
    } else {
      tooLong = true;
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
