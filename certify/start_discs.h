// The first discs of a pass: exact roots at their proven radii, the polished nodes at the
// Gerschgorin discs of their Weierstrass corrections.
#ifndef TORNAL_CERTIFY_START_DISCS_H_
#define TORNAL_CERTIFY_START_DISCS_H_

#include "certify/disc_set.h"
#include "certify/exact_root_check.h"
#include "certify/polished_nodes.h"

namespace tornal {

// Disc i about z[i] with exact.radius[i] where exact, about its node with radius n·w where not
// (n nodes: every component of k such discs holds exactly k roots of the nodes' equation);
// nearest computed, components not yet. Requires: nodes from the z[i] exact leaves.
DiscSet StartDiscs(const Complex* z, const ExactRoots& exact, const PolishedNodes& nodes,
                   int count);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_START_DISCS_H_
