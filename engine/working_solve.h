// The solve in progress, which every method works on: the polynomial still being deflated and
// the table of the roots already divided out of it. Appending a root never deflates: each
// method divides its roots out itself. P.degree <= kMaxDegree throughout, as SolvePolynomial
// admits no other equation, and no method checks it again.
#ifndef TORNAL_ENGINE_WORKING_SOLVE_H_
#define TORNAL_ENGINE_WORKING_SOLVE_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

struct WorkingSolve {
  Polynomial P;   // the equation with every root found so far divided out
  RootTable& RT;  // RT.roots[1..RT.count]: the roots found so far

  // Requires: RT.count < kMaxDegree.
  void AppendRoot(long double re, long double im, Method method) {
    RT.count = static_cast<std::uint8_t>(RT.count + 1);
    Root& root = RT.roots[RT.count];
    root.re = re;
    root.im = im;
    root.method = method;
  }

  // re + im·i, then its conjugate. Requires: RT.count < kMaxDegree - 1.
  void AppendPair(long double re, long double im, Method method) {
    AppendRoot(re, im, method);
    AppendRoot(re, -im, method);
  }
};

}  // namespace tornal

#endif  // TORNAL_ENGINE_WORKING_SOLVE_H_
