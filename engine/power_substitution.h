// Equations in x^k: recognising them and turning the roots of the reduced equation in
// y = x^k back into roots in x.
#ifndef TORNAL_ENGINE_POWER_SUBSTITUTION_H_
#define TORNAL_ENGINE_POWER_SUBSTITUTION_H_

#include <cstdint>
#include <optional>

#include "engine/working_solve.h"

namespace tornal {

// k when P is a polynomial in x^k with k >= 2 dividing P.degree; otherwise nothing.
std::optional<std::uint8_t> FindPowerStep(const Polynomial& P);

struct PolarForm {
  long double modulus;
  long double angle;  // in [0, 2π] (2π only through rounding)
};
PolarForm PolarFormOf(long double re, long double im);

// Appends the k roots of x^k = re + i·im in order of angle, tagged kSubstitution.
// Requires: k >= 1, room for k roots.
void AddKthRoots(WorkingSolve& work, long double re, long double im, std::uint8_t k);

}  // namespace tornal

#endif  // TORNAL_ENGINE_POWER_SUBSTITUTION_H_
