// The method cascade: what runs after the integer scan.
#include "engine/method_cascade.h"

namespace tornal {

void RunMethodCascade(Polynomial& P, std::uint8_t, const EffortSettings&, RootTable& RT,
                      std::uint8_t&) {
  if (P.degree > 2) RT.complete = 0;
}

}  // namespace tornal
