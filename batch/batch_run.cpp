#include "batch/batch_run.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "batch/batch_line_input.h"
#include "batch/batch_record.h"
#include "batch/line_answer.h"
#include "batch/worker_pool.h"
#include "program/exit_codes.h"
#include "system/stream_errors.h"
#include "system/streams.h"

namespace tornal {
namespace {

// How the -e equations and standard input are named in records and messages.
constexpr char kEquationsName[] = "-e";
constexpr char kStandardInputName[] = "-";
// What a line too long to keep is echoed as.
const std::string kNothing;
// The UTF-8 byte-order mark some editors put at the start of a file.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool NamesFiles(const BatchOptions& options) {
  switch (options.fileColumn) {
    case FileColumn::kAlways:
      return true;
    case FileColumn::kNever:
      return false;
    case FileColumn::kWithTwoSources:
      break;
  }
  return options.files.size() + (options.equations.empty() ? 0 : 1) > 1;
}

// The lines a window holds at most, per thread: enough that the threads seldom wait for each
// other at its end, few enough that memory stays small.
constexpr std::size_t kWindowLinesPerThread = 64;
// The bytes of lines a window holds at most, whatever their number.
constexpr std::size_t kWindowBytes = std::size_t{16} << 20;

// A line read and waiting for its answer.
struct PendingLine {
  const std::string* name;
  std::uint64_t number;
  LineStatus status;
  std::string line;
  LineAnswer answer;
};

class BatchRun {
 public:
  BatchRun(const BatchOptions& options, const BatchStreams& streams, int threads)
      : options_(options),
        streams_(streams),
        writer_(MakeRecordWriter(options.format, options.jsonNumbers)),
        named_(NamesFiles(options)),
        answering_{*writer_,
                   options.effort,
                   {options.digits, options.realOnly},
                   options.maxDegree,
                   isolation_},
        window_(threads == 1 ? 1 : kWindowLinesPerThread * static_cast<std::size_t>(threads)),
        inRound_(window_.size()),
        answered_(window_.size()),
        pool_(threads) {}

  int Run();

 private:
  void ReadEquations();
  void ReadFile(const std::string& name);
  void ReadLines(const std::string& name, std::streambuf& in);
  // The next slot of the window, to be filled by the caller.
  PendingLine& Take(const std::string& name, std::uint64_t number, LineStatus status);
  // Answers the lines of the window. With threads, the workers start on it once the window
  // before is done, and go on while that one is written and the next is read, so that neither
  // holds the answering up. Alone, it writes them straight.
  void AnswerWindow();
  // Answers the lines of the window and writes every record waiting, as before a read that
  // may wait or a message of the run's own.
  void AnswerAll() {
    AnswerWindow();
    FinishRound();
    WriteAnswered();
  }
  // Waits for the window the workers are on, whose records then wait in answered_.
  // Requires: answered_ written.
  void FinishRound();
  void WriteAnswered();
  // Writes the records of window[0, count) in input order, with the messages of their errors.
  // isolationFailed: whether the isolation had failed when the window's answers were done.
  void WriteWindow(const std::vector<PendingLine>& window, std::size_t count, bool isolationFailed);
  void Answer(PendingLine& pending) const;
  // One record a call, so that the output's blocks end between records.
  void Write(const std::string& record) {
    streams_.out.write(record.data(), static_cast<std::streamsize>(record.size()));
    if (options_.lineBuffered) streams_.out.flush();
  }

  const BatchOptions& options_;
  const BatchStreams& streams_;
  const std::unique_ptr<RecordWriter> writer_;
  // Every record names its file.
  const bool named_;
  Isolation isolation_;
  const Answering answering_;
  bool isolationMissingTold_ = false;
  // The slots are kept for the whole run, so that their storage is taken once.
  std::vector<PendingLine> window_;
  std::size_t pending_ = 0;
  std::size_t pendingBytes_ = 0;
  // The window the workers are on.
  std::vector<PendingLine> inRound_;
  std::size_t inRoundCount_ = 0;
  // The window answered last, whose records are not written yet.
  std::vector<PendingLine> answered_;
  std::size_t answeredCount_ = 0;
  bool answeredIsolationFailed_ = false;
  std::string line_;
  bool badLine_ = false;
  bool readError_ = false;
  // Last, so that it is gone first: a round a write error leaves running still finds its lines.
  WorkerPool pool_;
};

int BatchRun::Run() {
  if (options_.header) {
    std::string header;
    writer_->AppendHeader(header, {named_, options_.echo});
    Write(header);
  }
  ReadEquations();
  for (const std::string& name : options_.files) ReadFile(name);
  if (readError_) return kExitIoError;
  return badLine_ ? kExitBadLine : kExitSuccess;
}

void BatchRun::ReadEquations() {
  const std::string name = kEquationsName;
  std::uint64_t number = 0;
  for (const std::string& equation : options_.equations) {
    Take(name, ++number, LineStatus::kLine).line = equation;
  }
  AnswerAll();
}

// The file's own error is named and the run goes on: the other files are still answered.
void BatchRun::ReadFile(const std::string& name) {
  const bool standardInput = name == kStandardInputName;
  try {
    if (standardInput) {
      ReadLines(name, *streams_.in.rdbuf());
      return;
    }
    InputFile file(name);
    if (!file.is_open()) {
      streams_.out.flush();
      streams_.err << "tornal: cannot open " << name << ": " << std::strerror(file.open_error())
                   << '\n'
                   << std::flush;
      readError_ = true;
      return;
    }
    ReadLines(name, file);
  } catch (const ReadError& error) {
    AnswerAll();
    streams_.out.flush();
    streams_.err << "tornal: cannot read " << (standardInput ? "the input" : name.c_str()) << ": "
                 << std::strerror(error.code().value()) << '\n'
                 << std::flush;
    readError_ = true;
  }
}

// Every pass reads a line or ends at the end of the input. Before a read that may wait, the
// lines read are answered, so that a pipe is answered line by line.
void BatchRun::ReadLines(const std::string& name, std::streambuf& in) {
  BatchLineInput input(in, streams_.out);
  std::uint64_t number = 0;
  for (;;) {
    if (pending_ + inRoundCount_ + answeredCount_ > 0 && input.MayWait()) AnswerAll();
    const LineStatus status = input.Read(line_);
    if (status == LineStatus::kEnd) {
      AnswerAll();
      return;
    }
    ++number;
    if (number == 1 && line_.compare(0, 3, kByteOrderMark) == 0) line_.erase(0, 3);
    PendingLine& pending = Take(name, number, status);
    // Swapped, not copied: both keep their storage.
    pending.line.swap(line_);
    pendingBytes_ += pending.line.size();
    if (pending_ == window_.size() || pendingBytes_ >= kWindowBytes) AnswerWindow();
  }
}

PendingLine& BatchRun::Take(const std::string& name, std::uint64_t number, LineStatus status) {
  if (pending_ == window_.size()) AnswerWindow();
  PendingLine& pending = window_[pending_++];
  pending.name = &name;
  pending.number = number;
  pending.status = status;
  return pending;
}

void BatchRun::Answer(PendingLine& pending) const {
  const std::string& name = *pending.name;
  if (pending.status == LineStatus::kTooLong) {
    const RecordPlace place{named_ ? &name : nullptr, pending.number,
                            options_.echo ? &kNothing : nullptr};
    RefuseLine(*writer_, place,
               "the line is longer than " + std::to_string(kMaxBatchLineLength) + " bytes",
               pending.answer);
    return;
  }
  const RecordPlace place{named_ ? &name : nullptr, pending.number,
                          options_.echo ? &pending.line : nullptr};
  AnswerLine(answering_, place, pending.line, pending.answer);
}

void BatchRun::AnswerWindow() {
  const std::size_t count = pending_;
  pending_ = 0;
  pendingBytes_ = 0;
  if (count == 0) return;
  if (!pool_.Shared()) {
    for (std::size_t i = 0; i < count; ++i) Answer(window_[i]);
    WriteWindow(window_, count, !isolation_.error().empty());
    return;
  }
  FinishRound();
  window_.swap(inRound_);
  inRoundCount_ = count;
  pool_.Start(count, [this](std::size_t i) { Answer(inRound_[i]); });
  WriteAnswered();
}

void BatchRun::FinishRound() {
  if (inRoundCount_ == 0) return;
  pool_.Join();
  // Read with no round running, so that it belongs to this window's answers alone.
  answeredIsolationFailed_ = !isolation_.error().empty();
  answeredCount_ = inRoundCount_;
  inRoundCount_ = 0;
  inRound_.swap(answered_);
}

void BatchRun::WriteAnswered() {
  const std::size_t count = answeredCount_;
  answeredCount_ = 0;
  WriteWindow(answered_, count, answeredIsolationFailed_);
}

// An error's record first, then its message, with the output before it flushed, so that where
// both streams go to one terminal the message follows the records before it.
void BatchRun::WriteWindow(const std::vector<PendingLine>& window, std::size_t count,
                           bool isolationFailed) {
  if (count == 0) return;
  if (isolationFailed && !isolationMissingTold_) {
    isolationMissingTold_ = true;
    streams_.out.flush();
    streams_.err << "tornal: the exact isolation cannot be loaded (" << isolation_.error()
                 << "); where 64 bits fall short, the answers are those of 64-bit arithmetic\n"
                 << std::flush;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const PendingLine& pending = window[i];
    if (pending.answer.skipped) continue;
    Write(pending.answer.record);
    if (pending.answer.message.empty()) continue;
    badLine_ = true;
    streams_.out.flush();
    streams_.err << "tornal: " << *pending.name << ':' << pending.number << ": "
                 << pending.answer.message << '\n'
                 << std::flush;
  }
}

}  // namespace

int RunBatchSources(const BatchOptions& options, const BatchStreams& streams) {
  int threads = options.jobs;
  if (threads == 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return BatchRun(options, streams, threads).Run();
}

}  // namespace tornal
