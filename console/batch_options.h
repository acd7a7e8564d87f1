// The command line of tornal --batch: the options and the sources they name.
#ifndef TORNAL_CONSOLE_BATCH_OPTIONS_H_
#define TORNAL_CONSOLE_BATCH_OPTIONS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace tornal {

enum class BatchFormat : std::uint8_t {
  kTsv,   // a header line, then a line per root
  kJson,  // one object per equation a line
};

struct BatchOptions {
  Effort effort = Effort::kHigh;
  BatchFormat format = BatchFormat::kTsv;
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

}  // namespace tornal

#endif  // TORNAL_CONSOLE_BATCH_OPTIONS_H_
