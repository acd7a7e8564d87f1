// Which inclusion discs overlap, proven in the arithmetic used.
#ifndef TORNAL_CERTIFY_DISC_COMPONENTS_H_
#define TORNAL_CERTIFY_DISC_COMPONENTS_H_

#include "certify/complex_value.h"
#include "engine/engine.h"

namespace tornal {

// Whether the discs D(a, ra) and D(b, rb) are proven apart: |a − b| > ra + rb with the
// rounding of the difference, the modulus and the sum covered.
bool DiscsApart(Complex a, long double ra, Complex b, long double rb);

// Whether they certainly meet: |a − b| <= ra + rb, the rounding covered.
bool DiscsMeet(Complex a, long double ra, Complex b, long double rb);

// fl(x² + y²) for the computed difference x + iy of two points, -1 where the parts are out of
// the range in which squaring them keeps its precision.
struct SquaredDistances {
  long double value[kMaxDegree][kMaxDegree];
};

// nearest[i] <= the distance from centre[i] to the nearest other centre (+inf when alone);
// the squared distances in *squares when given.
void NearestDistances(const Complex* centre, int count, long double* nearest,
                      SquaredDistances* squares);

// Whether disc i is proven apart from every other disc, by its nearest distance against the
// largest radius.
bool ApartFromAll(long double nearest, long double radius, long double largest);

// The labels of a and b, and every label equal to either, become the smaller of the two.
void JoinLabels(int* label, int count, int a, int b);

// component[i] is the smallest index of the discs joined to disc i by a chain of discs not
// proven apart; nearest as NearestDistances gives it. Requires: count <= 30.
void DiscComponents(const Complex* centre, const long double* radius, const long double* nearest,
                    int count, int* component);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_DISC_COMPONENTS_H_
