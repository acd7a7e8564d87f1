/*
 * Every disc is first filled from z and the exact radii, then the nodes' discs are overwritten
 * through their index, so the second loop must follow the first.
 */
#include "certify/start_discs.h"

#include "certify/rounding_bounds.h"

namespace tornal {

DiscSet StartDiscs(const Complex* z, const ExactRoots& exact, const PolishedNodes& nodes,
                   int count) {
  DiscSet discs;
  discs.count = count;
  for (int i = 0; i < count; ++i) {
    discs.centre[i] = z[i];
    discs.radius[i] = exact.radius[i];
    discs.exact[i] = exact.exact[i];
    discs.component[i] = i;
  }
  for (int k = 0; k < nodes.count; ++k) {
    discs.centre[nodes.index[k]] = nodes.value[k];
    // The factor counts the nodes alone: of 5 values with 2 exact, a node's radius is 3·w, rounded
    // up.
    discs.radius[nodes.index[k]] = nodes.count * nodes.w[k] * kRoundUp;
  }
  // The centres are the nodes when no root is exact.
  if (nodes.count == count) {
    for (int i = 0; i < count; ++i) discs.nearest[i] = nodes.nearest[i];
  } else {
    RefreshNearest(discs);
  }
  return discs;
}

}  // namespace tornal
