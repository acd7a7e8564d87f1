// The exact factors first, then every root written at a relative accuracy that doubles until
// each written disc is as narrow as asked and all are apart, or the ceiling is reached. The
// roots of degree-1 factors are exact rationals, written exactly when their decimals end.
#include <algorithm>
#include <cmath>

#include "isolate/decimal.h"
#include "isolate/discs_apart.h"
#include "isolate/exact_factors.h"
#include "isolate/factor_balls.h"
#include "isolate/isolate.h"
#include "isolate/precision_ceiling.h"
#include "isolate/written_disc.h"

namespace tornal {
namespace {

// The relative radius of digits 0, the narrowest the 64-bit significand gives.
constexpr slong kSignificandBits = 64;
// Bits of accuracy beyond the radius asked, so that the first try usually suffices: the
// written disc is some times the ball's relative accuracy (box to disc, the centre's rounding,
// the radius rounded up to two digits).
constexpr slong kAccuracyGuardBits = 8;
// Bits beyond the accuracy for the bounds computed on written discs.
constexpr slong kCheckGuardBits = 64;
// Digits written beyond those the accuracy carries, so the rounding of the centre costs a
// hundredth of the ball's radius.
constexpr slong kExtraDigits = 2;

slong StartBits(int digits) {
  if (digits == 0) return kSignificandBits + kAccuracyGuardBits;
  return static_cast<slong>(std::ceil(digits * std::log2(10.0))) + kAccuracyGuardBits;
}

slong SignificantDigits(slong bits) {
  return static_cast<slong>(std::ceil(static_cast<double>(bits) * std::log10(2.0))) + kExtraDigits;
}

// 10^-digits, or 2^-64 = 5^64·10^-64 for digits 0.
Decimal RelativeRadius(int digits) {
  Decimal relative;
  if (digits == 0) {
    fmpz_ui_pow_ui(relative.mantissa.get(), 5, kSignificandBits);
    relative.exponent = -kSignificandBits;
  } else {
    fmpz_one(relative.mantissa.get());
    relative.exponent = -digits;
  }
  return relative;
}

// The root −c0/c1 of a degree-1 factor: exact when its decimals end, else a ball written to
// the digits of `bits`.
WrittenDisc RationalRoot(const fmpz_poly_struct* factor, slong bits) {
  Fmpq root;
  fmpq_set_fmpz_frac(root.get(), factor->coeffs, factor->coeffs + 1);
  fmpq_neg(root.get(), root.get());
  WrittenDisc disc;
  if (ExactDecimal(root.get(), disc.re)) return disc;
  Owned<acb_struct, acb_init, acb_clear> ball;
  arb_set_fmpq(acb_realref(ball.get()), root.get(), bits + kCheckGuardBits);
  return WriteBall(ball.get(), SignificantDigits(bits), bits + kCheckGuardBits);
}

// The roots of one factor at `bits` appended to out, conjugates as mirror images of the roots
// above the axis. False when the factor's balls hit the ceiling.
bool AppendFactorRoots(const ExactFactor& factor, slong bits, slong ceiling, AcbVector& balls,
                       std::vector<DecimalRoot>& out) {
  const fmpz_poly_struct* polynomial = factor.polynomial.get();
  if (fmpz_poly_degree(polynomial) == 1) {
    out.push_back(DecimalRoot{RationalRoot(polynomial, bits), factor.exponent, true});
    return true;
  }
  if (!FactorBalls(polynomial, bits, ceiling, balls)) return false;
  const slong significant = SignificantDigits(bits);
  for (slong i = 0; i < balls.size(); ++i) {
    const acb_struct* ball = balls.get() + i;
    const bool real = arb_is_zero(acb_imagref(ball)) != 0;
    if (real) {
      out.push_back(
          DecimalRoot{WriteBall(ball, significant, bits + kCheckGuardBits), factor.exponent, true});
    } else if (arb_is_positive(acb_imagref(ball))) {
      WrittenDisc upper = WriteBall(ball, significant, bits + kCheckGuardBits);
      WrittenDisc lower = Conjugate(upper);
      out.push_back(DecimalRoot{std::move(upper), factor.exponent, false});
      out.push_back(DecimalRoot{std::move(lower), factor.exponent, false});
    }
  }
  return true;
}

bool AllNarrowEnough(const std::vector<DecimalRoot>& roots, const Decimal& relative, slong prec) {
  return std::all_of(roots.begin(), roots.end(), [&](const DecimalRoot& root) {
    return NarrowEnough(root.disc, relative, prec);
  });
}

// Real roots ascending, then by real part, by the modulus of the imaginary part, upper first.
bool Before(const DecimalRoot& a, const DecimalRoot& b) {
  if (a.real != b.real) return a.real;
  const int byRe = CompareDecimals(a.disc.re, b.disc.re);
  if (byRe != 0) return byRe < 0;
  const int byModulus = CompareMagnitudes(a.disc.im, b.disc.im);
  if (byModulus != 0) return byModulus < 0;
  return fmpz_sgn(a.disc.im.mantissa.get()) > fmpz_sgn(b.disc.im.mantissa.get());
}

IsolatedRoots Finished(std::vector<DecimalRoot>& roots, RootSet which) {
  std::sort(roots.begin(), roots.end(), Before);
  IsolatedRoots answer{true, {}};
  for (const DecimalRoot& root : roots) {
    if (which == RootSet::kRealOnly && !root.real) continue;
    answer.roots.push_back(IsolatedRoot{DecimalText(root.disc.re), DecimalText(root.disc.im),
                                        DecimalText(root.disc.radius), root.multiplicity,
                                        root.real});
  }
  return answer;
}

}  // namespace

IsolatedRoots IsolateRoots(const fmpq_poly_t polynomial, int digits, RootSet which) {
  const std::vector<ExactFactor> factors = ExactFactors(polynomial);
  const Decimal relative = RelativeRadius(digits);
  const slong start = StartBits(digits);
  const slong ceiling = PrecisionCeiling(factors, start);
  std::vector<AcbVector> balls;
  for (size_t k = 0; k < factors.size(); ++k) balls.emplace_back(0);
  for (slong bits = start; bits <= ceiling; bits *= 2) {
    std::vector<DecimalRoot> roots;
    for (size_t k = 0; k < factors.size(); ++k) {
      if (!AppendFactorRoots(factors[k], bits, ceiling, balls[k], roots)) {
        return IsolatedRoots{false, {}};
      }
    }
    // Every root's disc is checked, written or not, so that no disc written holds a root
    // left out.
    const slong prec = bits + kCheckGuardBits;
    if (AllNarrowEnough(roots, relative, prec) && DiscsApart(roots, prec)) {
      return Finished(roots, which);
    }
  }
  return IsolatedRoots{false, {}};
}

}  // namespace tornal
