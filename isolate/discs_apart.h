// Whether the written discs of distinct roots are proven disjoint.
#ifndef TORNAL_ISOLATE_DISCS_APART_H_
#define TORNAL_ISOLATE_DISCS_APART_H_

#include <vector>

#include "isolate/written_disc.h"

namespace tornal {

// Every two discs proven apart: the distance of their centres above the sum of their radii,
// computed at prec bits. False where the arithmetic cannot tell, as for discs that touch.
bool DiscsApart(const std::vector<DecimalRoot>& roots, slong prec);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_DISCS_APART_H_
