// tornal --batch: every equation of the files named, one a line, answered with its certified
// roots as TSV or JSON Lines, in input order, each as soon as its line is read.
#ifndef TORNAL_BATCH_BATCH_H_
#define TORNAL_BATCH_BATCH_H_

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace tornal {

struct BatchStreams {
  std::istream& in;  // standard input, read only where "-" stands for it
  std::ostream& out;
  std::ostream& err;
};

// arguments are those after the program name, "--batch" first. Returns the exit status:
// 0 when every line was read and answered, kExitBadLine when one could not be read,
// kExitIoError when a file could not be opened or read (the others are still read) or the
// output could not be written (the run ends there), kExitUsage for a bad command line.
// Never exits and never throws; out is made to pass on the exceptions of its buffer, and
// flushed at the end.
int RunBatch(const std::vector<std::string>& arguments, const BatchStreams& streams);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_H_
