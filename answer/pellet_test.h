// A proof that a cluster of m roots lies in a small disc about its centre.
#ifndef TORNAL_ANSWER_PELLET_TEST_H_
#define TORNAL_ANSWER_PELLET_TEST_H_

#include "answer/complex_value.h"
#include "engine/engine.h"

namespace tornal {

// A radius r <= largest such that D(centre, r) holds exactly m roots of P, counted with
// multiplicity, as small as the test finds; 0 when none is found.
// Requires: 1 <= m <= P.degree.
long double PelletTest(const Polynomial& P, Complex centre, int m, long double largest);

}  // namespace tornal

#endif  // TORNAL_ANSWER_PELLET_TEST_H_
