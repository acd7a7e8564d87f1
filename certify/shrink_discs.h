// Each component's discs made as small as its proof allows: a cluster by Pellet's test about
// its centre, group by group where it holds several; a lone disc by the scaled Gerschgorin
// discs (IsolatedRadius). Every replacement disc is proven apart from all the others, so the
// count of every component stays proven.
#ifndef TORNAL_CERTIFY_SHRINK_DISCS_H_
#define TORNAL_CERTIFY_SHRINK_DISCS_H_

#include "certify/disc_set.h"
#include "certify/polished_nodes.h"
#include "engine/engine.h"

namespace tornal {

// Pellet's discs for the groups of cluster `own` whose members lie closer to each other than
// `link`, where there are several (a triple root beside a simple one). Each disc must be
// apart from every disc outside its group, the other groups' new ones included. Returns
// whether every group got one; then its members take it, else the discs stay as they were.
bool EncloseGroups(const Polynomial& Q, int own, long double link, DiscSet& discs);

// The discs of the nodes (of Q) shrunk; returns whether a centre may have moved.
// Requires: discs as StartDiscs gives them for these nodes, with their components.
bool ShrinkDiscs(const Polynomial& Q, const PolishedNodes& nodes, DiscSet& discs);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_SHRINK_DISCS_H_
