// The two effort levels. Effort 0 keeps every search short; effort 1 goes further.
#include "engine/effort_settings.h"

namespace tornal {

EffortSettings ChooseEffortSettings(std::uint8_t effort) {
  if (effort == 0) return EffortSettings{50, 1000, 50, 10};
  return EffortSettings{100, 10000, 200, 80};
}

}  // namespace tornal
