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

// A root x or p - x shows in the even and odd parts at y = x²: P(±x) = E(y) ± x·O(y). So only
// the residues 1..(p - 1)/2 are evaluated, lane l of pack k holding 1 + (8k + l) mod (p - 1)/2:
// the lanes past the last repeat residues, which tell nothing new and need no mask.
template <int kPrime>
struct HalfResidues {
  static constexpr int kHalf = kPrime / 2;
  static constexpr int kPacks = (kHalf + kLanes - 1) / kLanes;
  alignas(sizeof(Pack)) std::uint16_t x[kPacks * kLanes];
  alignas(sizeof(Pack)) std::uint16_t square[kPacks * kLanes];
  constexpr HalfResidues() : x{}, square{} {
    for (int j = 0; j < kPacks * kLanes; ++j) {
      x[j] = static_cast<std::uint16_t>(1 + j % kHalf);
      square[j] = static_cast<std::uint16_t>(x[j] * x[j] % kPrime);
    }
  }
};

// L's coefficients mod p, each in [0, p). The offset, a multiple of p, makes every coefficient
// nonnegative, which reduces for less than a signed remainder.
template <int kPrime>
struct ReducedPolynomial {
  std::uint16_t coef[kMaxDegree + 1];
  int degree;

  explicit ReducedPolynomial(const IntegerPolynomial& L) : degree(L.degree) {
    constexpr std::int64_t kOffset = (0x80000000LL / kPrime + 1) * kPrime;
    for (int i = 0; i <= degree; ++i) {
      coef[i] =
          static_cast<std::uint16_t>(static_cast<std::uint64_t>(L.coef[i] + kOffset) % kPrime);
    }
  }
};

// From a reduced value two Horner steps stay below (p - 1)·(p² - p + 1): within 16 bits for
// every prime of the sieve but 41, which reduces after each step.
template <int kPrime>
constexpr bool kTwoStepsPerReduction = (kPrime - 1) * (kPrime * (kPrime - 1) + 1) < 65536;

// Σ coef[low + 2j]·y^j over low + 2j <= top, reduced mod p. Inlined, so that the even and
// odd parts' chains interleave.
template <int kPrime, int kPacks>
inline __attribute__((always_inline)) void HornerInSquares(const std::uint16_t* coef, int low,
                                                           int top, const Pack* y, Pack* value) {
  constexpr std::uint16_t p = kPrime;
  for (int k = 0; k < kPacks; ++k) value[k] = Pack{} + coef[top];
  int i = top - 2;
  if (kTwoStepsPerReduction<kPrime>) {
    if ((top - low) % 4 != 0) {
      for (int k = 0; k < kPacks; ++k) value[k] = (value[k] * y[k] + coef[i]) % p;
      i -= 2;
    }
    for (; i > low; i -= 4) {
      const std::uint16_t c = coef[i];
      const std::uint16_t d = coef[i - 2];
      for (int k = 0; k < kPacks; ++k) value[k] = ((value[k] * y[k] + c) * y[k] + d) % p;
    }
  } else {
    for (; i >= low; i -= 2) {
      const std::uint16_t c = coef[i];
      for (int k = 0; k < kPacks; ++k) value[k] = (value[k] * y[k] + c) % p;
    }
  }
}

// Every value stays below 2^16 by the reductions' schedule above.
template <int kPrime>
bool HasRootMod(const ReducedPolynomial<kPrime>& R) {
  static_assert(kPrime * kPrime + kPrime < 65536, "values within 16 bits");
  static constexpr HalfResidues<kPrime> kResidues;
  constexpr int kPacks = HalfResidues<kPrime>::kPacks;
  if (R.coef[0] == 0) return true;  // the root 0, at no cost
  if (R.degree == 0) return false;
  Pack x[kPacks];
  Pack y[kPacks];
  __builtin_memcpy(x, kResidues.x, sizeof x);
  __builtin_memcpy(y, kResidues.square, sizeof y);
  Pack even[kPacks];
  Pack odd[kPacks];
  HornerInSquares<kPrime, kPacks>(R.coef, 0, R.degree & ~1, y, even);
  HornerInSquares<kPrime, kPacks>(R.coef, 1, (R.degree - 1) | 1, y, odd);
  Mask zero{};
  for (int k = 0; k < kPacks; ++k) {
    const Pack t = x[k] * odd[k] % kPrime;
    zero |= (even[k] == t) | (even[k] + t == kPrime);
  }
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
