/*
 * Parses the batch arguments, then writes the help text or the version or runs the sources, and
 * returns the exit status. A bad command line is reported before the output stream is touched.
 */
#include "console/batch.h"

#include <cstring>
#include <ios>

#include "console/batch_options.h"
#include "console/batch_run.h"
#include "console/batch_usage.h"
#include "console/dialogue.h"
#include "console/stream_errors.h"

namespace tornal {

int RunBatch(const std::vector<std::string>& arguments, const BatchStreams& streams) {
  const BatchCommandLine commandLine = ReadBatchCommandLine(arguments);
  if (!commandLine.valid) {
    streams.err << "tornal: " << commandLine.error << '\n' << std::flush;
    return kExitUsage;
  }
  // With badbit in the mask, the stream rethrows an exception raised in its buffer instead of
  // swallowing it, so a WriteError can reach the catch below.
  streams.out.exceptions(std::ios::badbit);
  try {
    int status = kExitSuccess;
    if (commandLine.options.help) {
      WriteBatchUsage(streams.out);
    } else if (commandLine.options.version) {
      streams.out << "tornal " << TORNAL_VERSION << '\n';
    } else {
      status = RunBatchSources(commandLine.options, streams);
    }
    streams.out.flush();
    return status;
  } catch (const WriteError& error) {
    streams.err << "tornal: cannot write the output: " << std::strerror(error.code().value())
                << '\n'
                << std::flush;
    return kExitIoError;
  }
}

}  // namespace tornal
