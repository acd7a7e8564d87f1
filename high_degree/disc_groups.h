// Which discs of the proof overlap: the connected components of the discs not proven apart,
// found by a sweep along the real axis, so that discs far apart cost nothing.
#ifndef TORNAL_HIGH_DEGREE_DISC_GROUPS_H_
#define TORNAL_HIGH_DEGREE_DISC_GROUPS_H_

#include <vector>

#include "high_degree/plane.h"

namespace tornal {

struct Disc {
  Value centre;
  long double radius;  // +inf where unbounded
};

// Whether the two discs are proven apart: |a − b| > ra + rb with the rounding of the
// difference (u a part), the modulus and the sum covered.
bool DiscsApart(const Disc& a, const Disc& b);

// For each disc, the number of discs in its component.
std::vector<int> ComponentSizes(const std::vector<Disc>& discs);

}  // namespace tornal

#endif  // TORNAL_HIGH_DEGREE_DISC_GROUPS_H_
