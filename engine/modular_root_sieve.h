// Whether an integer polynomial can have rational or Gaussian-integer roots at all, told by
// its residues modulo a few small primes: a root of either kind gives a root modulo the
// primes below, so a prime modulo which the polynomial has none rules that kind out.
#ifndef TORNAL_ENGINE_MODULAR_ROOT_SIEVE_H_
#define TORNAL_ENGINE_MODULAR_ROOT_SIEVE_H_

#include "engine/integer_polynomial.h"

namespace tornal {

struct ModularVerdict {
  // A prime p not dividing the leading coefficient leaves L without a root in F_p: a root
  // a/b in lowest terms has b | lead, so a·b⁻¹ would be one.
  bool noRationalRoot;
  // A prime p = 2 or p ≡ 1 (mod 4) leaves L without a root in F_p: a root r + s·i, s ≠ 0,
  // makes the monic x² - 2r·x + r² + s² divide L in Z[x], and it has a root modulo such p.
  bool noGaussianRoot;
};

// Sieves for the kinds asked for only; false where no prime of the sieve tells, as for a zero
// constant term, and for a kind not asked for.
ModularVerdict SieveModSmallPrimes(const IntegerPolynomial& L, bool rational, bool gaussian);

}  // namespace tornal

#endif  // TORNAL_ENGINE_MODULAR_ROOT_SIEVE_H_
