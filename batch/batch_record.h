// The records of tornal --batch, one per equation: the run builds each once and hands it to the
// writer of the format it was asked for.
#ifndef TORNAL_BATCH_BATCH_RECORD_H_
#define TORNAL_BATCH_BATCH_RECORD_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "answer/answer.h"
#include "batch/batch_options.h"
#include "batch/batch_written_root.h"

namespace tornal {

// Where an equation stands: file is null where the records name no file, input (the line as
// read) where they do not echo it.
struct RecordPlace {
  const std::string* file;
  std::uint64_t line;
  const std::string* input = nullptr;
};

// The columns a run's records have beside the fixed ones.
struct RecordColumns {
  bool file;
  bool input;
};

// The outcome of a line that could not be read.
constexpr char kErrorOutcome[] = "error";

// The outcome of an equation answered: "solved", "fallback", "constant" or "zero";
// kErrorOutcome for the two a certified answer to a line read never has (kGaveUp, and
// kNonFiniteCoefficient, since the line reader takes only finite coefficients).
const char* OutcomeName(Outcome outcome);

// A root as its row shows it, whatever arithmetic answered it.
struct RootRow {
  std::string_view re;
  std::string_view im;
  std::string_view radius;  // empty where no radius is proven
  int multiplicity;
  char test;
  std::string_view method;
};

// An answered equation as its record shows it: roots[0..count).
struct AnswerRows {
  int degree;
  const char* outcome;
  const RootRow* roots;
  int count;
  // Each root's re, im and radius text starts kPaddedFieldBytes readable bytes, as written
  // roots' texts do, so each is copied whole, a fixed size copied without a call.
  bool padded = false;
};

// Each appends to text, the line end included.
class RecordWriter {
 public:
  virtual ~RecordWriter() = default;
  // What stands before the first record.
  virtual void AppendHeader(std::string& text, const RecordColumns& columns) const = 0;
  virtual void AppendRows(std::string& text, const RecordPlace& place,
                          const AnswerRows& answer) const = 0;
  virtual void AppendError(std::string& text, const RecordPlace& place,
                           const std::string& message) const = 0;
  // The certified answer's roots as written: in round-trip digits, each radius widened by
  // their rounding, only those on the real axis where written is realOnly, numbered among
  // themselves. Requires: written made for answer's roots.
  void AppendAnswer(std::string& text, const RecordPlace& place, const CertifiedAnswer& answer,
                    const WrittenRoots& written) const;
  // As AppendAnswer for the written roots of an equation of any degree.
  void AppendRoots(std::string& text, const RecordPlace& place, int degree, Outcome outcome,
                   const WrittenRoots& written) const;
};

std::unique_ptr<RecordWriter> MakeRecordWriter(BatchFormat format, JsonNumbers numbers);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_RECORD_H_
