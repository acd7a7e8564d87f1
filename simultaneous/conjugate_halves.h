// A set of approximations made closed under conjugation: the roots of a real equation are.
#ifndef TORNAL_SIMULTANEOUS_CONJUGATE_HALVES_H_
#define TORNAL_SIMULTANEOUS_CONJUGATE_HALVES_H_

#include "certify/certify.h"
#include "simultaneous/aberth_iteration.h"

namespace tornal {

// z[0..a.count): a value whose imaginary part is within its reach becomes real (im 0);
// while the upper and the lower half-plane hold different numbers of values, the value of
// the fuller one nearest the axis for its reach becomes real too. Then, in a's order, every
// real value and every upper value followed by its exact conjugate; the lower values are
// dropped for those conjugates.
template <typename T>
void ConjugateHalves(const Approximations<T>& a, Complex* z);

}  // namespace tornal

#endif  // TORNAL_SIMULTANEOUS_CONJUGATE_HALVES_H_
