#ifndef TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_
#define TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_

#include <cstdint>
#include <optional>

#include "engine/engine.h"
#include "engine/integer_polynomial.h"
#include "engine/integer_root_scan.h"
#include "engine/working_solve.h"

namespace tornal {

// P's coefficients when each is an integer within 32 bits, read from their bits.
std::optional<IntegerPolynomial> ExactIntegersOf(const Polynomial& P);

// The integer coefficients of P, scaling P in place by a common
// multiplier when its coefficients are not integers already (its roots stay the same).
// Nothing, with P as it was, when they cannot be made 32-bit integers.
std::optional<IntegerPolynomial> IntegerizeCoefficients(Polynomial& P);

// The remainder's integer coefficients and its values at 1 and -1.
struct IntegerRemainder {
  IntegerPolynomial L;
  std::int64_t valueAtOne;
  std::int64_t valueAtMinusOne;
  bool exact;  // the remainder's coefficients are these integers, exactly
};

// IntegerizeCoefficients of the remainder, for the searches of one solve, made again only
// after a root changed it. Only a root changes it once it is made: a search that found none
// leaves it as it was made (scaled to integers where it was), and the next search would make
// the same integers from it, or fail to as well. It also keeps what the integer scan offered,
// for as long as the remainder is the one the scan left.
class RemainderIntegers {
 public:
  RemainderIntegers() = default;
  explicit RemainderIntegers(const ScannedIntegers& scanned) : scanned_(scanned) {}

  const std::optional<IntegerRemainder>& Of(WorkingSolve& work);

  // Whether the integer scan offered ±k to the remainder as it is now, finding no root: the
  // same offer again would find none. Requires: k >= 0.
  bool ScanOffered(const WorkingSolve& work, std::int32_t k) const {
    return scanned_.count == work.RT.count && k < kRecordedScanIntegers &&
           (scanned_.offered[k / 64] >> (k % 64) & 1) != 0;
  }

 private:
  int madeAtCount_ = -1;  // RT.count when they were made; -1 before
  std::optional<IntegerRemainder> integers_;
  ScannedIntegers scanned_{-1, {0, 0}};  // count -1: no scan, or its remainder was scaled
};

}  // namespace tornal

#endif  // TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_
