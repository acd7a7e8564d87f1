// Equations in x^k: recognising them and turning the roots of the reduced equation in
// y = x^k back into roots in x.
#ifndef TORNAL_ENGINE_POWER_SUBSTITUTION_H_
#define TORNAL_ENGINE_POWER_SUBSTITUTION_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

// found := 1 when P is a polynomial in x^k with k >= 2 dividing P.degree; otherwise 0.
void FindPowerStep(Polynomial P, std::uint8_t& k, std::uint8_t& found);

// Modulus and angle of re + i·im, the angle in [0, 2π] (2π only through rounding).
void PolarForm(long double re, long double im, long double& modulus, long double& angle);

// Appends the k roots of x^k = re + i·im, tagged "Subst", and adds k to rootCount.
void AddKthRoots(long double re, long double im, std::uint8_t k, RootTable& RT,
                 std::uint8_t& rootCount);

}  // namespace tornal

#endif  // TORNAL_ENGINE_POWER_SUBSTITUTION_H_
