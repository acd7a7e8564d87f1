// Mahler's bound (1964): two distinct roots of a squarefree g in Z[x] of degree n >= 2 are
// more than √3·n^(−(n+2)/2)·M(g)^(1−n) apart, M(g) <= ||g||₂ by Landau's inequality, and every
// root has |z| <= M(g)/|lead| <= ||g||₂. So discs of radius 2^-p·|z| < sep/2 cannot meet once
// p > 1 + log2 ||g||₂ + (n+2)/2·log2 n + (n−1)·log2 ||g||₂, with g the product of the
// factors (pairwise coprime, so g is squarefree). Called by IsolateRoots for its loop bound.
#include "isolate/precision_ceiling.h"

#include <algorithm>
#include <cmath>

namespace tornal {
namespace {

// Bits beyond Mahler's bound: Arb measures accuracy against the larger part of a root, not
// its modulus, and a written disc is a little wider than the ball it holds.
constexpr slong kDiscSlackBits = 8;
// The precision loop doubles, so the bits it stops at can be up to twice what was needed; a
// further factor keeps the ceiling out of the way of a root finder working a few bits short.
constexpr slong kCeilingFactor = 4;

}  // namespace

slong SeparationBits(const std::vector<ExactFactor>& factors) {
  FmpzPoly product;
  fmpz_poly_one(product.get());
  for (const ExactFactor& factor : factors) {
    fmpz_poly_mul(product.get(), product.get(), factor.polynomial.get());
  }
  const slong degree = fmpz_poly_degree(product.get());
  if (degree < 2) return 0;
  // ||g||₂ < isqrt(sum of squares) + 1, and the bits of that bound its logarithm.
  Fmpz norm;
  fmpz_poly_2norm(norm.get(), product.get());
  fmpz_add_ui(norm.get(), norm.get(), 1);
  const double normBits = static_cast<double>(fmpz_bits(norm.get()));
  const double n = static_cast<double>(degree);
  return static_cast<slong>(
             std::ceil(1 + normBits + (n + 2) / 2 * std::log2(n) + (n - 1) * normBits)) +
         kDiscSlackBits;
}

slong PrecisionCeiling(const std::vector<ExactFactor>& factors, slong startBits) {
  return kCeilingFactor * std::max(startBits, SeparationBits(factors));
}

}  // namespace tornal
