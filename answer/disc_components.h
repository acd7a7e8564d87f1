// Which inclusion discs overlap, proven in the arithmetic used.
#ifndef TORNAL_ANSWER_DISC_COMPONENTS_H_
#define TORNAL_ANSWER_DISC_COMPONENTS_H_

#include "answer/complex_value.h"

namespace tornal {

// Whether the discs D(a, ra) and D(b, rb) are proven apart: |a − b| > ra + rb with the
// rounding of the difference, the modulus and the sum covered.
bool DiscsApart(Complex a, long double ra, Complex b, long double rb);

// Whether they certainly meet: |a − b| <= ra + rb, the rounding covered.
bool DiscsMeet(Complex a, long double ra, Complex b, long double rb);

// component[i] is the smallest index of the discs joined to disc i by a chain of discs not
// proven apart. Requires: count <= 30.
void DiscComponents(const Complex* centre, const long double* radius, int count,
                    int* component);

}  // namespace tornal

#endif  // TORNAL_ANSWER_DISC_COMPONENTS_H_
