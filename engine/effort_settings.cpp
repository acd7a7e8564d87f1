// The choice between the two effort levels.
#include "engine/effort_settings.h"

namespace tornal {

EffortSettings ChooseEffortSettings(Effort effort) {
  return effort == Effort::kLow ? kLowEffort : kHighEffort;
}

}  // namespace tornal
