// The help of tornal --batch.
#ifndef TORNAL_BATCH_BATCH_USAGE_H_
#define TORNAL_BATCH_BATCH_USAGE_H_

#include <ostream>

namespace tornal {

void WriteBatchUsage(std::ostream& out);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_USAGE_H_
