// Fuzzes the dialogue with arbitrary typed input, off a terminal, and checks that every run
// ends in one of its defined ways and never reads on after the input has ended.
//
// Input layout: byte 0 picks the options ("1 K", "0 K", "0 R", "1 R") and seeds the random
// coefficients; the rest is the keyboard input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "program/exit_codes.h"
#include "system/platform.h"

namespace tornal {
namespace {

// Hands on the characters of another buffer one at a time and notes any read that comes
// after it has answered end of input once.
class EndWatchingBuffer : public std::streambuf {
 public:
  explicit EndWatchingBuffer(std::streambuf* source) : source_(source) {}

  bool ended() const { return ended_; }
  bool readAfterEnd() const { return readAfterEnd_; }

 protected:
  int_type underflow() override { return Watch(source_->sgetc()); }
  int_type uflow() override { return Watch(source_->sbumpc()); }

 private:
  int_type Watch(int_type c) {
    if (ended_) readAfterEnd_ = true;
    if (traits_type::eq_int_type(c, traits_type::eof())) ended_ = true;
    return c;
  }

  std::streambuf* source_;
  bool ended_ = false;
  bool readAfterEnd_ = false;
};

// A fixed clock, no pause, and a small deterministic generator.
class FuzzPlatform final : public Platform {
 public:
  explicit FuzzPlatform(std::uint32_t seed) : state_(seed) {}

  TimeOfDay Now() override { return {12, 34, 56, 78}; }
  void Pause(int) override {}
  void SeedRandom() override { state_ = state_ * 747796405u + 2891336453u; }
  int Random(int n) override {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
  }

 private:
  std::uint32_t state_;
};

// A report writes at most 31 rows of two fields, and a field of the largest values has
// about 4950 characters; every equation needs at least one byte of input.
constexpr std::size_t kOutputPerInputByte = 31 * 2 * 5000 + 1000;
// The longest message or warning line: a fixed text and a token quoted to 64 characters,
// each escaped.
constexpr std::size_t kMaxMessageLength = 400;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// The lines of the error stream: warnings for discarded text, then at most one message that
// ends the run. Returns whether the last line is such a message.
bool CheckErrorLines(const std::string& err) {
  std::istringstream lines(err);
  bool message = false;
  for (std::string line; std::getline(lines, line);) {
    Check(!message, "nothing after the message that ends the run");
    Check(StartsWith(line, "tornal: "), "every line names the program");
    Check(line.size() <= kMaxMessageLength, "a short line");
    message = !StartsWith(line, "tornal: ignored \"");
  }
  Check(err.empty() || err.back() == '\n', "whole lines");
  return message;
}

}  // namespace
}  // namespace tornal

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tornal;
  static const std::vector<std::string> kOptions[] = {{"1", "K"}, {"0", "K"}, {"0", "R"}, {"1", "R"}};
  const std::uint8_t first = size > 0 ? data[0] : 0;
  const std::string typed = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1)
                                     : std::string();

  std::istringstream source(typed);
  EndWatchingBuffer watched(source.rdbuf());
  std::istream in(&watched);
  std::ostringstream out, err;
  FuzzPlatform platform(first);
  const int status = RunProgram(kOptions[first % 4], {in, out, err, false}, platform);

  Check(!watched.readAfterEnd(), "input read after its end");
  Check(status == kExitSuccess || status == kExitBadInput, "exit status 0 or 106");
  const std::string text = out.str();
  const bool message = CheckErrorLines(err.str());
  if (status == kExitSuccess) {
    Check(watched.ended() || EndsWith(text, "The resolution can't be completed. I'm sorry.\n"),
          "exit 0 only at end of input or after the apology");
    Check(!message, "only warnings on a normal end");
  } else {
    Check(message, "a message for a bad input");
  }
  Check(text.size() <= (typed.size() + 1) * kOutputPerInputByte, "output bounded by the input");
  // Every warning quotes at least one byte of the input.
  Check(err.str().size() <= (typed.size() + 1) * kMaxMessageLength, "errors bounded by the input");
  return 0;
}
