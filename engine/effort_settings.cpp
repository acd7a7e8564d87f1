// The choice between the two effort levels.
#include "engine/effort_settings.h"

namespace tornal {

EffortSettings ChooseEffortSettings(std::uint8_t effort) {
  return effort == 0 ? kLowEffort : kHighEffort;
}

}  // namespace tornal
