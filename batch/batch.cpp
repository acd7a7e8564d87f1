/*
 * Runs one batch command line from its arguments to an exit status, reporting usage and write
 * failures on the error stream.
 */
#include "batch/batch.h"

#include <cstring>
#include <ios>

#include "batch/batch_options.h"
#include "batch/batch_run.h"
#include "batch/batch_usage.h"
#include "program/exit_codes.h"
#include "program/version.h"
#include "system/stream_errors.h"

namespace tornal {

int RunBatch(const std::vector<std::string>& arguments, const BatchStreams& streams) {
  const BatchCommandLine commandLine = ReadBatchCommandLine(arguments);
  if (!commandLine.valid) {
    streams.err << "tornal: " << commandLine.error << '\n' << std::flush;
    return kExitUsage;
  }
  // Without badbit here, the stream would swallow an exception thrown by its buffer, and a
  // WriteError would not reach the handler below.
  streams.out.exceptions(std::ios::badbit);
  try {
    int status = kExitSuccess;
    if (commandLine.options.help) {
      WriteBatchUsage(streams.out);
    } else if (commandLine.options.version) {
      streams.out << "tornal " << kVersion << '\n';
    } else {
      status = RunBatchSources(commandLine.options, streams);
    }
    // Flushed inside the try, so a failure on the last buffered bytes returns kExitIoError, not
    // status.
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
