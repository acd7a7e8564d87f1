// |W_i| <= (|fl P(z_i)| + E_i)/(|a_n|·∏|z_i − z_j|), E_i the evaluation's proven error
// (EvaluateWithBound). The product of squared moduli (those NearestDistances computed, where
// in range) carries its own power of two, so a product of 29 tiny or huge differences
// neither underflows nor overflows. Every quotient,
// product and square root here rounds within 2^-58 relative in all; kRoundUp covers that, and
// the differences' own rounding (u per part) too.
#include "certify/weierstrass_bounds.h"

#include <cmath>
#include <limits>

#include "certify/conjugate_pairs.h"
#include "certify/evaluate_with_bound.h"
#include "certify/rounding_bounds.h"

namespace tornal {
namespace {

// The product is brought back to [2^-kRescale, 2^kRescale] whenever it leaves it.
constexpr int kRescale = 8000;

}  // namespace

void WeierstrassBounds(const Polynomial& P, const Complex* z, int count,
                       const SquaredDistances& squares, long double* w) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double leading = std::fabs(P.coef[P.degree]);
  bool mirror[kMaxDegree];
  MirrorFlags(z, count, mirror);
  for (int i = 0; i < count; ++i) {
    // With real coefficients W at z̄ is conj(W at z) for a set closed under conjugation.
    if (mirror[i]) {
      w[i] = w[i - 1];
      continue;
    }
    long double product = 1;
    long exponent = 0;  // the product of |z_i − z_j|² is product·2^exponent
    bool coincide = false;
    for (int j = 0; j < count && !coincide; ++j) {
      if (j == i) continue;
      if (squares.value[i][j] >= 0) {
        product *= squares.value[i][j];
      } else {
        // Out of the squares' range, or the same point: squared by significand and exponent.
        const Complex d = z[i] - z[j];
        const long double a = std::fabs(d.re);
        const long double b = std::fabs(d.im);
        const long double big = a > b ? a : b;
        coincide = big == 0;
        if (coincide) break;
        const int e = std::ilogb(big);
        const long double sa = std::scalbn(a, -e);
        const long double sb = std::scalbn(b, -e);
        product *= sa * sa + sb * sb;
        exponent += 2L * e;
      }
      if (product > 0x1p8000L) {
        product = std::scalbn(product, -kRescale);
        exponent += kRescale;
      } else if (product < 0x1p-8000L) {
        product = std::scalbn(product, kRescale);
        exponent -= kRescale;
      }
    }
    const BoundedValue v = EvaluateWithBound(P, z[i]);
    if (coincide || !std::isfinite(v.error)) {
      w[i] = inf;
      continue;
    }
    if (exponent % 2 != 0) {
      product *= 2;
      exponent -= 1;
    }
    const long double numerator = Modulus(v.value) + v.error;
    if (exponent == 0) {
      const long double bound = numerator / (leading * std::sqrt(product)) * kRoundUp;
      if (bound < 0x1p16000L && bound > 0x1p-16000L) {
        w[i] = bound;
        continue;
      }
    }
    // Out of that range: numerator/(leading·sqrt(product)) by significands in [1, 2) and a
    // sum of exponents, so that the quotient is formed in range and scaled once.

    const int numeratorExponent = std::ilogb(numerator);
    const int leadingExponent = std::ilogb(leading);
    const long double quotient = std::scalbn(numerator, -numeratorExponent) /
                                 (std::scalbn(leading, -leadingExponent) * std::sqrt(product)) *
                                 kRoundUp;
    const long scale = static_cast<long>(numeratorExponent) - leadingExponent - exponent / 2;
    const long top = std::ilogb(quotient) + scale;
    if (!std::isfinite(quotient) || top > 16383) {
      w[i] = inf;
    } else if (top < -16446) {
      w[i] = 0x1p-16445L;
    } else {
      w[i] = std::scalbn(quotient, static_cast<int>(scale)) + 0x1p-16445L;
    }
  }
}

}  // namespace tornal
