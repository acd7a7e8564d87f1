// Certified roots of an equation from Arb (FLINT's ball arithmetic), for checking the certified
// answer. The coefficients go in exactly: every long double is a dyadic rational, so the
// equation times a power of two is an integer polynomial, factored squarefree so that every
// root's multiplicity is exact.
#ifndef TORNAL_CHECKS_REFERENCE_ROOTS_H_
#define TORNAL_CHECKS_REFERENCE_ROOTS_H_

#include <acb.h>
#include <arf.h>
#include <flint/fmpz_poly.h>

#include <vector>

#include "engine/engine.h"

namespace tornal {
namespace bench {

// x exactly. Requires: x finite.
void SetExact(arf_t out, long double x);

// The long double nearest to x (ties to even). Requires: x within the long double range.
long double NearestLongDouble(const arf_t x);

// P·2^k for the smallest k that makes every coefficient an integer.
// Requires: every coefficient finite.
void ExactIntegerPolynomial(fmpz_poly_t out, const Polynomial& P);

// The distinct roots of an equation, each a ball holding exactly that root and no other root
// of the equation, with its exact multiplicity. A root that is exactly a pair of long doubles
// is held as that point (a ball of radius 0).
class ReferenceRoots {
 public:
  // Every root to at least `bits` correct bits. Requires: P.degree >= 1, P.coef[P.degree] != 0,
  // every coefficient finite.
  ReferenceRoots(const Polynomial& P, long bits);
  ~ReferenceRoots();
  ReferenceRoots(const ReferenceRoots&) = delete;
  ReferenceRoots& operator=(const ReferenceRoots&) = delete;

  int Count() const { return static_cast<int>(multiplicity_.size()); }
  const acb_struct* Root(int i) const { return roots_ + i; }
  int Multiplicity(int i) const { return multiplicity_[i]; }
  bool Exact(int i) const { return exact_[i]; }
  // A long double pair at the root: each part nearest the ball's centre, or 0 where its ball
  // holds 0.
  long double NearestRe(int i) const { return nearestRe_[i]; }
  long double NearestIm(int i) const { return nearestIm_[i]; }

 private:
  acb_ptr roots_;
  int degree_;
  std::vector<int> multiplicity_;
  std::vector<bool> exact_;
  std::vector<long double> nearestRe_;
  std::vector<long double> nearestIm_;
};

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_CHECKS_REFERENCE_ROOTS_H_
