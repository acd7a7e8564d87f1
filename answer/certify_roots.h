// From approximations of all the roots of an equation to certified roots: polished values,
// inclusion radii and multiplicities.
#ifndef TORNAL_ANSWER_CERTIFY_ROOTS_H_
#define TORNAL_ANSWER_CERTIFY_ROOTS_H_

#include <cstdint>

#include "answer/answer.h"
#include "answer/complex_value.h"
#include "engine/engine.h"

namespace tornal {

// Where to look for exact roots besides the values of the exact methods: nowhere, in the
// clusters (components of several discs), or in every component.
enum class ExactSearch : std::uint8_t { kNone, kClusters, kEveryComponent };

// out[0..count): z[i] polished (for at most `sweeps` sweeps; kInteger, kRational and kGauss
// values kept), with a radius and a multiplicity as CertifiedRoot promises, and method[i];
// the test letters are left to the caller. Requires: P.degree == count, 1 <= count <= 30,
// every coefficient finite.
void CertifyRoots(const Polynomial& P, const Complex* z, const Method* method, int count,
                  int sweeps, ExactSearch search, CertifiedRoot* out);

}  // namespace tornal

#endif  // TORNAL_ANSWER_CERTIFY_ROOTS_H_
