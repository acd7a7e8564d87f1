/*
 * Recentres inexact discs on the axis in place, so later discs are tested against centres already
 * moved; radii stay unchanged.
 */
#include "certify/real_axis_discs.h"

#include <cmath>

namespace tornal {

bool MoveOntoRealAxis(DiscSet& discs) {
  bool moved = false;
  for (int i = 0; i < discs.count; ++i) {
    if (discs.exact[i]) continue;
    const Complex c = discs.centre[i];
    const long double r = discs.radius[i];
    // Written as a negation, the test also skips a NaN radius or imaginary part.
    if (c.im == 0 || !(std::fabs(c.im) <= r)) continue;
    if (!ApartFromOthers(discs, c, r, i)) continue;
    const Complex mirror{c.re, -c.im};
    const Complex axis{c.re, 0};
    if (ApartFromOthers(discs, mirror, r, i) && ApartFromOthers(discs, axis, r, i)) {
      discs.centre[i] = axis;
      moved = true;
    }
  }
  return moved;
}

}  // namespace tornal
