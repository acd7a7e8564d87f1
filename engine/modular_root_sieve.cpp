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

// L's coefficients mod p, each in [0, p).
template <int kPrime>
struct ReducedPolynomial {
  std::uint16_t coef[kMaxDegree + 1];
  int degree;

  explicit ReducedPolynomial(const IntegerPolynomial& L) : degree(L.degree) {
    for (int i = 0; i <= degree; ++i) {
      const std::int32_t r = L.coef[i] % kPrime;
      coef[i] = static_cast<std::uint16_t>(r < 0 ? r + kPrime : r);
    }
  }
};

// Every value stays below p² + p, within 16 bits for the primes of the sieve.
template <int kPrime>
bool HasRootMod(const ReducedPolynomial<kPrime>& R) {
  static_assert(kPrime * kPrime + kPrime < 65536, "values within 16 bits");
  static constexpr Residues<kPrime> kResidues;
  constexpr int kPacks = Residues<kPrime>::kPacks;
  if (R.coef[0] == 0) return true;  // the root 0, at no cost
  Pack x[kPacks];
  __builtin_memcpy(x, kResidues.x, sizeof x);
  Pack value[kPacks];
  for (int k = 0; k < kPacks; ++k) value[k] = Pack{} + R.coef[R.degree];
  for (int i = R.degree - 1; i >= 0; --i) {
    const std::uint16_t c = R.coef[i];
    for (int k = 0; k < kPacks; ++k) value[k] = (value[k] * x[k] + c) % kPrime;
  }
  Mask zero{};
  for (int k = 0; k < kPacks; ++k) zero |= value[k] == 0;
  std::uint64_t halves[2];
  __builtin_memcpy(halves, &zero, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// Sieves by one odd prime where it can still tell something; true once both kinds are ruled
// out.
template <int kPrime>
bool SieveBy(const IntegerPolynomial& L, ModularVerdict& verdict) {
  const bool gaussian = !verdict.noGaussianRoot && kPrime % 4 == 1;
  if (!gaussian && verdict.noRationalRoot) return false;
  const ReducedPolynomial<kPrime> R(L);
  const bool rational = !verdict.noRationalRoot && R.coef[R.degree] != 0;
  if ((rational || gaussian) && !HasRootMod(R)) {
    verdict.noRationalRoot = verdict.noRationalRoot || rational;
    verdict.noGaussianRoot = verdict.noGaussianRoot || gaussian;
  }
  return verdict.noRationalRoot && verdict.noGaussianRoot;
}

// Modulo 2 the residues are 0 and 1, whose values are the constant term and the sum of the
// coefficients; -1 is a square there, so 2 tells of both kinds.
ModularVerdict SieveByTwo(const IntegerPolynomial& L) {
  std::int32_t oddCoefficients = 0;
  for (int i = 0; i <= L.degree; ++i) oddCoefficients ^= L.coef[i];
  const bool noRoot = (L.coef[0] & 1) != 0 && (oddCoefficients & 1) != 0;
  return ModularVerdict{noRoot && (L.coef[L.degree] & 1) != 0, noRoot};
}

// 2 and the primes 1 mod 4 first, which tell of both kinds, then those that tell only of
// rational roots. A kind not asked for counts as ruled out, so that no prime is sieved for it.
template <int... kPrimes>
ModularVerdict SieveBy(const IntegerPolynomial& L, bool rational, bool gaussian) {
  const ModularVerdict two = SieveByTwo(L);
  ModularVerdict verdict{two.noRationalRoot || !rational, two.noGaussianRoot || !gaussian};
  (SieveBy<kPrimes>(L, verdict) || ...);
  return ModularVerdict{rational && verdict.noRationalRoot, gaussian && verdict.noGaussianRoot};
}

}  // namespace

ModularVerdict SieveModSmallPrimes(const IntegerPolynomial& L, bool rational, bool gaussian) {
  return SieveBy<5, 13, 17, 29, 37, 41, 3, 7, 11, 19, 23, 31>(L, rational, gaussian);
}

}  // namespace tornal
