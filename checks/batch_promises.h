// The batch's records checked against the exact equation in FLINT and Arb: the equation's
// squarefree factors give every root's exact multiplicity, Arb isolates their roots, and every
// written disc (its decimal centre and radius read as balls that hold them) must be proven to
// hold exactly one distinct root, the discs of distinct roots apart, and the rest of the
// README's promises: exact multiplicities, radius 0 only at an exact root, no infinite radius,
// --digits and --real.
#ifndef TORNAL_CHECKS_BATCH_PROMISES_H_
#define TORNAL_CHECKS_BATCH_PROMISES_H_

#include <acb.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <chrono>
#include <string>
#include <vector>

#include "checks/batch_records.h"
#include "engine/engine.h"

namespace tornal {
namespace bench {

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;

// The distinct roots of the exact equation, each a ball holding that root and no other, with
// its squarefree factor and exact multiplicity.
class BatchReference {
 public:
  // Every root to at least `bits` correct bits, unless the deadline passes first: then the
  // reference is not complete and holds nothing to check against. Requires: P.degree >= 1,
  // coef[degree] != 0, every coefficient finite.
  BatchReference(const Polynomial& P, long bits, Deadline deadline);
  ~BatchReference();
  BatchReference(const BatchReference&) = delete;
  BatchReference& operator=(const BatchReference&) = delete;

  int Count() const { return static_cast<int>(factor_.size()); }
  const acb_struct* Root(int i) const { return roots_ + i; }
  int Multiplicity(int i) const { return static_cast<int>(factors_->exp[factor_[i]]); }
  // Arb gives real roots with an imaginary part of exactly 0.
  bool Real(int i) const { return arb_is_zero(acb_imagref(roots_ + i)) != 0; }
  const fmpz_poly_struct* FactorOf(int i) const { return factors_->p + factor_[i]; }
  long Bits() const { return bits_; }
  bool Complete() const { return complete_; }

 private:
  acb_ptr roots_;
  int degree_;
  long bits_;
  bool complete_ = true;
  fmpz_poly_factor_t factors_;
  std::vector<int> factor_;  // the squarefree factor of every root
};

// How the batch was asked: its effort does not change a promise, so it is not here.
struct BatchMode {
  int digits = 0;  // 0: no --digits
  bool real = false;
};

struct PromiseCheck {
  // "kind: what", the kinds: error and infinite (the answer is incomplete), record, not-exact,
  // no-root, several-roots, undecided, overlap, multiplicity, missing, twice, not-real, digits.
  std::vector<std::string> violations;
  int rows = 0;
  int isolationRows = 0;
  // For every reference root, the centre of a row of radius 0 proven to be it exactly (or
  // empty): the suite's set leaves out equations whose exact roots are long decimals.
  std::vector<std::string> exactRe;
  std::vector<std::string> exactIm;
  bool finer = false;  // decided against a finer reference than the equation's own
};

// Requires: record is the batch's record of P, asked in mode; reference holds P's roots.
PromiseCheck CheckRecord(const Polynomial& P, const BatchRecord& record,
                         const BatchReference& reference, const BatchMode& mode);

// The kind of a violation: its text before the colon.
std::string ViolationKind(const std::string& violation);

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_CHECKS_BATCH_PROMISES_H_
