#include "batch/batch_run.h"

#include <cstring>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

#include "answer/answer.h"
#include "batch/batch_line_input.h"
#include "batch/batch_record.h"
#include "batch/equation_line.h"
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

class BatchRun {
 public:
  BatchRun(const BatchOptions& options, const BatchStreams& streams)
      : options_(options),
        streams_(streams),
        writer_(MakeRecordWriter(options.format, options.jsonNumbers)),
        named_(NamesFiles(options)) {}

  int Run();

 private:
  void ReadEquations();
  void ReadFile(const std::string& name);
  void ReadLines(const std::string& name, std::streambuf& in);
  void AnswerLine(const std::string& name, std::uint64_t number, const std::string& line);
  void Error(const std::string& name, const RecordPlace& place, const std::string& message);
  // One record a call, so that the output's blocks end between records.
  void Write() {
    streams_.out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    if (options_.lineBuffered) streams_.out.flush();
    text_.clear();
  }

  const BatchOptions& options_;
  const BatchStreams& streams_;
  const std::unique_ptr<RecordWriter> writer_;
  // More than one source: every record names its file.
  const bool named_;
  bool badLine_ = false;
  bool readError_ = false;
  // Kept for the whole run, so that their storage is taken once.
  std::string line_;
  std::string text_;
};

int BatchRun::Run() {
  if (options_.header) {
    writer_->AppendHeader(text_, {named_, options_.echo});
    Write();
  }
  ReadEquations();
  for (const std::string& name : options_.files) ReadFile(name);
  if (readError_) return kExitIoError;
  return badLine_ ? kExitBadLine : kExitSuccess;
}

void BatchRun::ReadEquations() {
  const std::string name = kEquationsName;
  std::uint64_t number = 0;
  for (const std::string& equation : options_.equations) AnswerLine(name, ++number, equation);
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
    streams_.out.flush();
    streams_.err << "tornal: cannot read " << (standardInput ? "the input" : name.c_str()) << ": "
                 << std::strerror(error.code().value()) << '\n'
                 << std::flush;
    readError_ = true;
  }
}

// Every pass reads a line or ends at the end of the input.
void BatchRun::ReadLines(const std::string& name, std::streambuf& in) {
  std::uint64_t number = 0;
  for (;;) {
    const LineStatus status = ReadBatchLine(in, streams_.out, line_);
    if (status == LineStatus::kEnd) return;
    ++number;
    if (number == 1 && line_.compare(0, 3, kByteOrderMark) == 0) line_.erase(0, 3);
    if (status == LineStatus::kTooLong) {
      Error(name, {named_ ? &name : nullptr, number, options_.echo ? &kNothing : nullptr},
            "the line is longer than " + std::to_string(kMaxBatchLineLength) + " bytes");
    } else {
      AnswerLine(name, number, line_);
    }
  }
}

void BatchRun::AnswerLine(const std::string& name, std::uint64_t number, const std::string& line) {
  const RecordPlace place{named_ ? &name : nullptr, number, options_.echo ? &line : nullptr};
  const EquationLine read = ReadEquationLine(line);
  if (read.kind == LineKind::kSkipped) return;
  if (read.kind == LineKind::kError) {
    Error(name, place, read.message);
    return;
  }
  const CertifiedAnswer answer = CertifyEquation(read.equation, options_.effort);
  if (answer.outcome == Outcome::kNonFiniteCoefficient) {
    Error(name, place, "a coefficient is not finite");
    return;
  }
  writer_->AppendAnswer(text_, place, answer);
  Write();
}

// The record first, then the message, with the output before it flushed, so that where both
// streams go to one terminal the message follows the records before it.
void BatchRun::Error(const std::string& name, const RecordPlace& place,
                     const std::string& message) {
  badLine_ = true;
  writer_->AppendError(text_, place, message);
  Write();
  streams_.out.flush();
  streams_.err << "tornal: " << name << ':' << place.line << ": " << message << '\n' << std::flush;
}

}  // namespace

int RunBatchSources(const BatchOptions& options, const BatchStreams& streams) {
  return BatchRun(options, streams).Run();
}

}  // namespace tornal
