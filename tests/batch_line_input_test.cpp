#include "batch/batch_line_input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tornal {
namespace {

std::vector<std::string> ReadAll(const std::string& input, std::vector<LineStatus>& statuses) {
  std::stringbuf in(input);
  std::ostringstream out;
  std::vector<std::string> lines;
  BatchLineInput reader(in, out);
  std::string line;
  for (LineStatus status; (status = reader.Read(line)) != LineStatus::kEnd;) {
    statuses.push_back(status);
    lines.push_back(line);
  }
  return lines;
}

TEST(BatchLineInputTest, SplitsLines) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"nothing", "", {}},
      {"empty lines count", "\n\n", {"", ""}},
      {"a last line without its end", "1 2\n3", {"1 2", "3"}},
      {"CRLF", "1 2\r\n\r\n3\r", {"1 2", "", "3"}},
      {"only one carriage return dropped", "1\r\r\n", {"1\r"}},
      {"any byte", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LineStatus> statuses;
    EXPECT_EQ(ReadAll(c.input, statuses), c.lines);
    for (LineStatus status : statuses) EXPECT_EQ(status, LineStatus::kLine);
  }
}

// The carriage return of a CR LF is not counted: a line of the limit's length reads whole
// with either line end, one byte more is too long with either.
TEST(BatchLineInputTest, TheLimitLeavesOutTheCarriageReturn) {
  const std::string longest(kMaxBatchLineLength, '1');
  std::vector<LineStatus> statuses;
  const std::vector<std::string> lines =
      ReadAll(longest + "\r\n" + longest + "\n" + longest + "1\r\n" + longest + "\r", statuses);
  EXPECT_EQ(statuses, (std::vector<LineStatus>{LineStatus::kLine, LineStatus::kLine,
                                               LineStatus::kTooLong, LineStatus::kLine}));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], longest);
  EXPECT_EQ(lines[2].size(), kMaxBatchLineLength);
  EXPECT_EQ(lines[3], longest);
}

// The line after a too long one is read as usual, and the too long one is never kept whole.
TEST(BatchLineInputTest, ReadsPastALineTooLong) {
  const std::string longest(kMaxBatchLineLength, '1');
  std::vector<LineStatus> statuses;
  const std::vector<std::string> lines =
      ReadAll(longest + "\n" + longest + "1\n2\n" + longest + "11", statuses);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(statuses, (std::vector<LineStatus>{LineStatus::kLine, LineStatus::kTooLong,
                                               LineStatus::kLine, LineStatus::kTooLong}));
  EXPECT_EQ(lines[0], longest);
  EXPECT_EQ(lines[1].size(), kMaxBatchLineLength);
  EXPECT_EQ(lines[2], "2");
}

// Keeps what is written until it is flushed.
class HeldOutput : public std::streambuf {
 public:
  std::string pending;
  std::string flushed;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  int sync() override {
    flushed += pending;
    pending.clear();
    return 0;
  }
};

// Hands out its chunks one refill at a time, noting what was flushed before each.
class ChunkedInput : public std::streambuf {
 public:
  ChunkedInput(std::vector<std::string> chunks, const HeldOutput& output)
      : chunks_(std::move(chunks)), output_(output) {}
  std::vector<std::string> flushedAtRefill;

 protected:
  int_type underflow() override {
    flushedAtRefill.push_back(output_.flushed);
    if (next_ == chunks_.size()) return traits_type::eof();
    std::string& chunk = chunks_[next_++];
    setg(&chunk[0], &chunk[0], &chunk[0] + chunk.size());
    return traits_type::to_int_type(chunk[0]);
  }

 private:
  std::vector<std::string> chunks_;
  std::size_t next_ = 0;
  const HeldOutput& output_;
};

// The answers to the lines read wait while input is at hand, and are out before each refill;
// a line cut by a refill has its answer after it.
TEST(BatchLineInputTest, FlushesBeforeEachRefill) {
  HeldOutput written;
  std::ostream out(&written);
  ChunkedInput in({"a\nb\nc", "c\n", "d\n"}, written);
  BatchLineInput input(in, out);
  std::string line;
  while (input.Read(line) != LineStatus::kEnd) out << line << ';';
  EXPECT_EQ(in.flushedAtRefill, (std::vector<std::string>{"", "a;b;", "a;b;cc;", "a;b;cc;d;"}));
}

}  // namespace
}  // namespace tornal
