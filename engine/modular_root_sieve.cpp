// The modular root sieve: L is evaluated at every residue of each small prime at once, by
// Horner's rule in 16-bit lanes with the prime a constant, so that the compiler reduces by
// multiplications. The primes come in the order that rules out most lines soonest, and the
// sieve stops as soon as both kinds of root are ruled out.
#include "engine/modular_root_sieve.h"

#include <cstdint>

#include "engine/engine.h"

namespace tornal {
namespace {

constexpr int kLanes = 8;
typedef std::uint16_t Pack __attribute__((vector_size(2 * kLanes)));
typedef std::int16_t Mask __attribute__((vector_size(2 * kLanes)));

// Lane l of pack k holds the residue (8k + l) mod p: the lanes past p - 1 repeat residues,
// which tell nothing new and need no mask.
template <int kPrime>
struct Residues {
  static constexpr int kPacks = (kPrime + kLanes - 1) / kLanes;
  alignas(sizeof(Pack)) std::uint16_t x[kPacks * kLanes];
  constexpr Residues() : x{} {
    for (int j = 0; j < kPacks * kLanes; ++j) x[j] = static_cast<std::uint16_t>(j % kPrime);
  }
};

// c mod p in [0, p).
template <int kPrime>
std::uint16_t Reduced(std::int32_t c) {
  const std::int32_t r = c % kPrime;
  return static_cast<std::uint16_t>(r < 0 ? r + kPrime : r);
}

// Every value stays below p² + p, within 16 bits for the primes of the sieve.
template <int kPrime>
bool HasRootMod(const IntegerPolynomial& L) {
  static_assert(kPrime * kPrime + kPrime < 65536, "values within 16 bits");
  static constexpr Residues<kPrime> kResidues;
  constexpr int kPacks = Residues<kPrime>::kPacks;
  Pack x[kPacks];
  __builtin_memcpy(x, kResidues.x, sizeof x);
  Pack value[kPacks];
  const std::uint16_t lead = Reduced<kPrime>(L.coef[L.degree]);
  for (int k = 0; k < kPacks; ++k) value[k] = Pack{} + lead;
  for (int i = L.degree - 1; i >= 0; --i) {
    const std::uint16_t c = Reduced<kPrime>(L.coef[i]);
    for (int k = 0; k < kPacks; ++k) value[k] = (value[k] * x[k] + c) % kPrime;
  }
  Mask zero{};
  for (int k = 0; k < kPacks; ++k) zero |= value[k] == 0;
  std::uint64_t halves[2];
  __builtin_memcpy(halves, &zero, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// Sieves by one prime where it can still tell something; true once both kinds are ruled out.
template <int kPrime>
bool SieveBy(const IntegerPolynomial& L, ModularVerdict& verdict) {
  const bool rational = !verdict.noRationalRoot && L.coef[L.degree] % kPrime != 0;
  const bool gaussian = !verdict.noGaussianRoot && (kPrime == 2 || kPrime % 4 == 1);
  if ((rational || gaussian) && !HasRootMod<kPrime>(L)) {
    verdict.noRationalRoot = verdict.noRationalRoot || rational;
    verdict.noGaussianRoot = verdict.noGaussianRoot || gaussian;
  }
  return verdict.noRationalRoot && verdict.noGaussianRoot;
}

template <int... kPrimes>
ModularVerdict SieveBy(const IntegerPolynomial& L) {
  ModularVerdict verdict{false, false};
  (SieveBy<kPrimes>(L, verdict) || ...);
  return verdict;
}

}  // namespace

ModularVerdict SieveModSmallPrimes(const IntegerPolynomial& L) {
  return SieveBy<2, 3, 5, 7, 13, 11, 17, 19, 23, 29, 31, 37, 41>(L);
}

}  // namespace tornal
