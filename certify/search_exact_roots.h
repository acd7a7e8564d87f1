// The search for exact roots the cascade did not report: about each component's centroid, as
// far as its discs' centres spread or its first disc's radius. The discs nearest a root found,
// as many as its multiplicity, take its value and are marked to be tried as exact, for the
// next pass to prove.
#ifndef TORNAL_CERTIFY_SEARCH_EXACT_ROOTS_H_
#define TORNAL_CERTIFY_SEARCH_EXACT_ROOTS_H_

#include "certify/certify.h"
#include "certify/disc_set.h"
#include "engine/engine.h"

namespace tornal {

// Looks in the components of approximations of Q's roots that `search` names (never
// kNone); candidate[j] marks the discs already to be tried. Returns whether any disc took a
// root's value. Requires: discs with their components.
bool SearchExactRoots(const Polynomial& Q, ExactSearch search, bool* candidate, DiscSet& discs);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_SEARCH_EXACT_ROOTS_H_
