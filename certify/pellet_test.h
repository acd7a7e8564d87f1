// A proof that a cluster of m roots lies in a small disc about its centre.
#ifndef TORNAL_CERTIFY_PELLET_TEST_H_
#define TORNAL_CERTIFY_PELLET_TEST_H_

#include "certify/complex_value.h"
#include "engine/engine.h"

namespace tornal {

struct PelletDisc {
  Complex centre;
  long double radius;  // 0 when no disc was found
};

// A disc that holds exactly m roots of P, counted with multiplicity, as small as the test
// finds: its centre moved from `centre` towards the cluster's, its radius at most largest.
// Requires: 1 <= m <= P.degree.
PelletDisc PelletTest(const Polynomial& P, Complex centre, int m, long double largest);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_PELLET_TEST_H_
