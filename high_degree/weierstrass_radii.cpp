// |W_i| <= (|fl P(z_i)| + E_i)·2^s_i/(|a_n|·∏|z_i − z_j|), E_i and s_i from EvaluateScaled.
// The product of squared moduli carries its own power of two, so a product of 10,000 tiny or
// huge differences neither underflows nor overflows. Each factor errs from |z_i − z_j|² by at
// most 6 roundings (the two differences u each, or exact where they land among the
// subnormals; the squares and the sum three), and with the quotient and the square root the
// chain is under 2^17 roundings for n < 10^4·2: below 2^-44 relative, inside kRoundUp's 2^-40.
// With real coefficients W at z̄ is the conjugate of W at z, so a pair takes one radius.
#include "high_degree/weierstrass_radii.h"

#include <cmath>
#include <limits>

#include "high_degree/bounded_evaluation.h"

namespace tornal {
namespace {

constexpr long double kRoundUp = 1 + 0x1p-40L;
// A part of a difference in this range squares into [2^-8000, 2^8000], so that the product,
// kept in the same range, takes one more factor without overflow or underflow.
constexpr long double kSquareSafeHigh = 0x1p4000L;
constexpr long double kSquareSafeLow = 0x1p-4000L;
constexpr long double kProductHigh = 0x1p8000L;
constexpr long double kProductLow = 0x1p-8000L;
constexpr int kRescale = 8000;

// The product of |z − p|² for every point p, as product·2^exponent.
struct SquaredProduct {
  long double product = 1;
  long exponent = 0;
  bool coincide = false;

  void Take(Value z, Value p) {
    const long double x = std::fabs(z.re - p.re);
    const long double y = std::fabs(z.im - p.im);
    const long double big = x > y ? x : y;
    if (big < kSquareSafeHigh && big > kSquareSafeLow) {
      product *= x * x + y * y;
    } else if (big == 0) {
      coincide = true;
      return;
    } else {
      const int e = std::ilogb(big);
      const long double sx = std::scalbn(x, -e);
      const long double sy = std::scalbn(y, -e);
      product *= sx * sx + sy * sy;
      exponent += 2L * e;
    }
    if (product > kProductHigh) {
      product = std::scalbn(product, -kRescale);
      exponent += kRescale;
    } else if (product < kProductLow) {
      product = std::scalbn(product, kRescale);
      exponent -= kRescale;
    }
  }
};

// n·numerator·2^scale/(leading·sqrt(product·2^exponent)), rounded up, by significands and a
// sum of exponents so that the quotient is formed in range and scaled once.
long double Radius(long double n, long double numerator, long scale, long double leading,
                   SquaredProduct p) {
  if (p.exponent % 2 != 0) {
    p.product *= 2;
    p.exponent -= 1;
  }
  const int ne = std::ilogb(numerator);
  const int le = std::ilogb(leading);
  const long double quotient = n * std::scalbn(numerator, -ne) /
                               (std::scalbn(leading, -le) * std::sqrt(p.product)) * kRoundUp;
  const long total = scale + ne - le - p.exponent / 2;
  const long top = std::ilogb(quotient) + total;
  if (!std::isfinite(quotient) || top > 16383) return std::numeric_limits<long double>::infinity();
  if (top < -16446) return 0x1p-16445L;
  return std::scalbn(quotient, static_cast<int>(total)) + 0x1p-16445L;
}

}  // namespace

std::vector<long double> WeierstrassRadii(const std::vector<long double>& c,
                                          const std::vector<Value>& halves) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double n = static_cast<long double>(c.size() - 1);
  const long double leading = std::fabs(c.back());
  std::vector<long double> radius(halves.size(), inf);
  for (std::size_t i = 0; i < halves.size(); ++i) {
    const Value z = halves[i];
    // The own conjugate comes in at j == i, once.
    SquaredProduct p;
    for (std::size_t j = 0; j < halves.size() && !p.coincide; ++j) {
      if (j != i) p.Take(z, halves[j]);
      if (halves[j].im != 0) p.Take(z, Conjugate(halves[j]));
    }
    if (p.coincide) continue;
    const ScaledValue v = EvaluateScaled(c, z);
    if (!std::isfinite(v.error)) continue;
    radius[i] = Radius(n, ModulusAbove(v.value) + v.error, v.exponent, leading, p);
  }
  return radius;
}

}  // namespace tornal
