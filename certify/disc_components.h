// Which inclusion discs overlap, proven in the arithmetic used.
#ifndef TORNAL_CERTIFY_DISC_COMPONENTS_H_
#define TORNAL_CERTIFY_DISC_COMPONENTS_H_

#include <cmath>
#include <limits>

#include "certify/complex_value.h"
#include "engine/engine.h"

namespace tornal {

// Whether the discs D(a, ra) and D(b, rb) are proven apart: |a − b| > ra + rb with the
// rounding of the difference, the modulus and the sum covered.
bool DiscsApart(Complex a, long double ra, Complex b, long double rb);

// Whether they certainly meet: |a − b| <= ra + rb, the rounding covered.
bool DiscsMeet(Complex a, long double ra, Complex b, long double rb);

// The least distance from a point to the others, difference by difference: fl(x² + y²) of
// those whose parts square within their precision, ModulusLower of the others.
// Not initialised by itself (see Start), so that tables of it cost only the entries used.
struct LeastDistance {
  long double square;
  long double modulus;

  void Start() {
    square = std::numeric_limits<long double>::infinity();
    modulus = std::numeric_limits<long double>::infinity();
  }

  void TakeSquare(long double s) {
    if (s < square) square = s;
  }
  void TakeModulus(long double m) {
    if (m < modulus) modulus = m;
  }
  // Below the least distance: the squares are within 1 ± 6u of the true ones.
  long double Lower() const {
    const long double root = std::sqrt(square);
    return (root < modulus ? root : modulus) * (1 - 0x1p-58L);
  }
};

// nearest[i] <= the distance from centre[i] to the nearest other centre (+inf when alone).
void NearestDistances(const Complex* centre, int count, long double* nearest);

// Whether disc i is proven apart from every other disc, by its nearest distance against the
// largest radius.
bool ApartFromAll(long double nearest, long double radius, long double largest);

// The labels of a and b, and every label equal to either, become the smaller of the two.
void JoinLabels(int* label, int count, int a, int b);

// component[i] is the smallest index of the discs joined to disc i by a chain of discs not
// proven apart; nearest as NearestDistances gives it. Returns whether every disc was found
// apart from all the others by ApartFromAll. Requires: count <= 30.
bool DiscComponents(const Complex* centre, const long double* radius, const long double* nearest,
                    int count, int* component);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_DISC_COMPONENTS_H_
