// The solve at given settings: SolvePolynomial's own, and the power substitution's nested one.
#ifndef TORNAL_ENGINE_SOLVE_POLYNOMIAL_H_
#define TORNAL_ENGINE_SOLVE_POLYNOMIAL_H_

#include "engine/effort_settings.h"
#include "engine/engine.h"

namespace tornal {

// SolvePolynomial with the settings of its effort level.
void SolvePolynomial(const Polynomial& equation, const EffortSettings& settings, RootTable& RT);

}  // namespace tornal

#endif  // TORNAL_ENGINE_SOLVE_POLYNOMIAL_H_
