// The Sturm sequence of an equation in double precision: P, P′, then each remainder negated.
// How many real roots lie in (a, b] is the fall in the sequence's sign changes from a to b.
// Rounding may flip a sign where a remainder is small beside the member it is taken from, so
// there the sequence is not formed; its counts are starting guesses, never a proof.
#ifndef TORNAL_SIMULTANEOUS_STURM_SEQUENCE_H_
#define TORNAL_SIMULTANEOUS_STURM_SEQUENCE_H_

#include "engine/engine.h"

namespace tornal {

// Sign changes of the sequence at a point x and at −x, zeros passed over.
struct SignChanges {
  int at;
  int atNegative;
};

class SturmSequence {
 public:
  // Requires: 1 <= degree <= kMaxDegree, coef[degree] != 0, every coefficient finite.
  SturmSequence(const double* coef, int degree);

  // Whether every member is of one degree less than the one before, its leading coefficient
  // and the remainders clear of rounding: P then has no multiple root either.
  bool formed() const { return formed_; }

  // At x and −x, for a finite x >= 0. Requires: formed().
  SignChanges ChangesAt(double x) const;
  // At +∞ and −∞: the signs of the leading terms. Requires: formed().
  SignChanges ChangesAtInfinity() const;
  // The sign of P(x) alone.
  int SignOfP(double x) const;

 private:
  int degree_;
  bool formed_ = false;
  // Member k, of degree degree_ − k: member_[k][0..degree_ − k], lowest power first.
  double member_[kCoefficientSlots][kCoefficientSlots];
};

}  // namespace tornal

#endif  // TORNAL_SIMULTANEOUS_STURM_SEQUENCE_H_
