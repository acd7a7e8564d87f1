// A lone disc meeting the real axis holds a real root when its mirror image meets no other
// disc (the root's conjugate is a root too, so it is the same one); the disc of the same
// radius about the real part then holds it, and is kept only when apart from the others.
#ifndef TORNAL_CERTIFY_REAL_AXIS_DISCS_H_
#define TORNAL_CERTIFY_REAL_AXIS_DISCS_H_

#include "certify/disc_set.h"

namespace tornal {

// Such discs of the approximations moved onto the axis; returns whether any was.
bool MoveOntoRealAxis(DiscSet& discs);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_REAL_AXIS_DISCS_H_
