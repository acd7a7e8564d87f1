// The command line of tornal --batch: the options and the sources they name.
#ifndef TORNAL_BATCH_BATCH_OPTIONS_H_
#define TORNAL_BATCH_BATCH_OPTIONS_H_

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "batch/equation_line.h"
#include "engine/engine.h"

namespace tornal {

enum class BatchFormat : std::uint8_t {
  kTsv,   // a header line, then a line per root
  kJson,  // one object per equation a line
};

// Whether the records name their file.
enum class FileColumn : std::uint8_t {
  kWithTwoSources,  // where the run has two sources or more
  kAlways,
  kNever,
};

// How JSON writes the real values: numbers, or strings that a reader of doubles keeps whole.
enum class JsonNumbers : std::uint8_t {
  kNumber,
  kString,
};

struct BatchOptions {
  Effort effort = Effort::kHigh;
  BatchFormat format = BatchFormat::kTsv;
  FileColumn fileColumn = FileColumn::kWithTwoSources;
  bool header = true;         // TSV's line of column names
  bool lineBuffered = false;  // every record written as soon as it is made
  bool echo = false;          // every record holds its line as read
  JsonNumbers jsonNumbers = JsonNumbers::kNumber;
  int jobs = 1;  // threads answering equations; 0 for one per core
  // Every root's radius at most 10^-digits of its modulus; 0 for as narrow as 64 bits give.
  int digits = 0;
  bool realOnly = false;               // only the real roots, each proven real
  int maxDegree = kMostLineDegree;     // the highest degree a line may have
  std::vector<std::string> equations;  // the -e equations, in order
  // In order; "-" is standard input. Never empty without equations: no file and no -e
  // means standard input.
  std::vector<std::string> files;
  bool help = false;
  bool version = false;
};

struct BatchCommandLine {
  bool valid;
  std::string error;  // when not valid: one line naming the option, without "tornal: "
  BatchOptions options;
};

// arguments are those after the program name, "--batch" first. Options may stand anywhere
// before "--", each value after '=' or as the next argument; "-e" also takes it joined
// ("-ex^2-2"). Everything after "--", "-" and every argument not starting with '-' are files.
BatchCommandLine ReadBatchCommandLine(const std::vector<std::string>& arguments);

// The options as --help lists them, a line or more each.
void WriteBatchOptionsHelp(std::ostream& out);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_OPTIONS_H_
