#ifndef TORNAL_ENGINE_TRY_QUADRATIC_FACTOR_H_
#define TORNAL_ENGINE_TRY_QUADRATIC_FACTOR_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

// found := whether x² + p·x + q divides P to within the tolerance. If so, P becomes the
// quotient and the factor's two roots are appended untagged. Requires: P.degree >= 2.
void TryQuadraticFactor(Polynomial& P, long double p, long double q, bool& found,
                        RootTable& RT, std::uint8_t& rootCount);

}  // namespace tornal

#endif  // TORNAL_ENGINE_TRY_QUADRATIC_FACTOR_H_
