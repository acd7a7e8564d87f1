// Disc sets written out by hand for the proof's stages: centres, radii and which are exact,
// with the nearest distances and the components worked out as a pass would.
#ifndef TORNAL_TESTS_HAND_BUILT_DISCS_H_
#define TORNAL_TESTS_HAND_BUILT_DISCS_H_

#include <initializer_list>

#include "certify/disc_set.h"

namespace tornal {

struct HandDisc {
  Complex centre;
  long double radius;
  bool exact = false;
};

inline DiscSet HandBuiltDiscs(std::initializer_list<HandDisc> list) {
  DiscSet discs{};
  for (const HandDisc& disc : list) {
    discs.centre[discs.count] = disc.centre;
    discs.radius[discs.count] = disc.radius;
    discs.exact[discs.count] = disc.exact;
    ++discs.count;
  }
  RefreshNearest(discs);
  FindComponents(discs);
  return discs;
}

}  // namespace tornal

#endif  // TORNAL_TESTS_HAND_BUILT_DISCS_H_
