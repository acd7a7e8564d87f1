// The approximations the proof encloses: those not proven exact, polished on the equation of
// the other roots, with the bounds on their Weierstrass corrections.
#ifndef TORNAL_CERTIFY_POLISHED_NODES_H_
#define TORNAL_CERTIFY_POLISHED_NODES_H_

#include "certify/complex_value.h"
#include "engine/engine.h"

namespace tornal {

struct PolishedNodes {
  int count;
  int index[kMaxDegree];            // the disc each node stands for, in increasing order
  Complex value[kMaxDegree];
  long double w[kMaxDegree];        // >= |W_k| on the equation polished on (WeierstrassBounds)
  long double nearest[kMaxDegree];  // as NearestDistances gives it for the values
  long double widest;               // >= every w[k]; 0 where there are no nodes
};

// The z[i] not marked exact, polished on Q for at most `sweeps` sweeps; values that coincide
// are spread apart and polished again. Requires: Q.degree == the number of unmarked z[i].
PolishedNodes PolishNodes(const Polynomial& Q, const Complex* z, const bool* exact, int count,
                          int sweeps);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_POLISHED_NODES_H_
