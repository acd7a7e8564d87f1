// The run of tornal --batch over its sources: the -e equations, then every file in order.
#ifndef TORNAL_BATCH_BATCH_RUN_H_
#define TORNAL_BATCH_BATCH_RUN_H_

#include "batch/batch.h"
#include "batch/batch_options.h"

namespace tornal {

// Writes the answer to every equation and returns the exit status. A file that cannot be
// opened or read is named on err and the run goes on with the next. The buffer of out may
// throw WriteError, which ends the run.
int RunBatchSources(const BatchOptions& options, const BatchStreams& streams);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_RUN_H_
