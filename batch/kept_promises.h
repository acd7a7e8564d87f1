// Whether the 64-bit certified answer keeps every promise of a batch record: every distinct
// root alone in its disc as written, with its exact multiplicity, as narrow as asked, real
// roots proven real. Where it does not, the batch asks the exact isolation instead.
#ifndef TORNAL_BATCH_KEPT_PROMISES_H_
#define TORNAL_BATCH_KEPT_PROMISES_H_

#include "answer/answer.h"
#include "batch/batch_written_root.h"

namespace tornal {

// What a run asks of every answer.
struct Asked {
  int digits;     // every radius at most 10^-digits of its root's modulus; 0: none asked
  bool realOnly;  // the real roots must be told from the others
};

// Whether the written roots of an equation of any degree keep the promises, their roundings
// taken from the text made for the record. Requires: written.count() >= 1.
bool KeepsThePromises(const WrittenRoots& written, const Asked& asked);

// Whether the coefficients alone prove a root outside the moduli where KeepsThePromises takes
// the 64-bit proof: then the isolation answers without the 64-bit answer tried first. False where
// the nonzero coefficients' binary exponents span at most 1000, and where one is not finite.
bool RootBeyondSafeModuli(const Polynomial& equation);

}  // namespace tornal

#endif  // TORNAL_BATCH_KEPT_PROMISES_H_
