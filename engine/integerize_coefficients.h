#ifndef TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_
#define TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_

#include <cstdint>
#include <optional>

#include "engine/engine.h"
#include "engine/integer_polynomial.h"
#include "engine/working_solve.h"

namespace tornal {

// The integer coefficients of P, scaling P in place by a common
// multiplier when its coefficients are not integers already (its roots stay the same).
// Nothing, with P as it was, when they cannot be made 32-bit integers.
std::optional<IntegerPolynomial> IntegerizeCoefficients(Polynomial& P);

// The remainder's integer coefficients and its values at 1 and -1.
struct IntegerRemainder {
  IntegerPolynomial L;
  std::int64_t valueAtOne;
  std::int64_t valueAtMinusOne;
};

// IntegerizeCoefficients of the remainder, for the searches of one solve, made again only
// after a root changed it. Only a root changes it once it is made: a search that found none
// leaves it as it was made (scaled to integers where it was), and the next search would make
// the same integers from it, or fail to as well.
class RemainderIntegers {
 public:
  const std::optional<IntegerRemainder>& Of(WorkingSolve& work);

 private:
  int madeAtCount_ = -1;  // RT.count when they were made; -1 before
  std::optional<IntegerRemainder> integers_;
};

}  // namespace tornal

#endif  // TORNAL_ENGINE_INTEGERIZE_COEFFICIENTS_H_
