// Decimals from Arb's bounds: the value to the nearest of its last digit, the radius rounded
// up, both through a ball for x/10^s whose enclosure decides the direction. Used by
// WriteBall and by the exact roots of IsolateRoots.
#include "isolate/decimal.h"

#include <algorithm>
#include <cmath>

namespace tornal {
namespace {

// Layout: fixed point while the leading digit's power of ten is within these.
constexpr slong kLowestFixedPower = -4;
constexpr slong kHighestFixedPower = 20;
// Bits beyond the digits asked when dividing by a power of ten: the quotient's error stays
// far below the half unit that rounding to an integer costs.
constexpr slong kQuotientGuardBits = 32;
// Tries at an exponent for DecimalAbove: the first estimate is low by at most one, and
// rounding up can carry into one more digit.
constexpr int kExponentTries = 3;

void Normalize(Decimal& x) {
  if (fmpz_is_zero(x.mantissa.get())) {
    x.exponent = 0;
    return;
  }
  Fmpz ten;
  fmpz_set_ui(ten.get(), 10);
  x.exponent += fmpz_remove(x.mantissa.get(), x.mantissa.get(), ten.get());
}

// An E with 10^E <= |x|: |x| >= 2^(b-1) for the b Arb returns, and the margin covers the
// rounding of the product in double (well under 1e-6 for any exponent an arf_t reaches here).
// Requires: x nonzero and finite.
slong PowerOfTenBelow(const arf_t x) {
  const double bits = static_cast<double>(arf_abs_bound_lt_2exp_si(x) - 1);
  return static_cast<slong>(std::floor(bits * std::log10(2.0) - 1e-6));
}

// x / 10^s as a ball at prec bits.
void DivideByPowerOfTen(arb_t out, const arf_t x, slong s, slong prec) {
  Arb power;
  arb_ui_pow_ui(power.get(), 10, static_cast<ulong>(s < 0 ? -s : s), prec);
  arb_set_arf(out, x);
  if (s >= 0) {
    arb_div(out, out, power.get(), prec);
  } else {
    arb_mul(out, out, power.get(), prec);
  }
}

// Bits that carry `digits` decimal digits, with the guard.
slong BitsForDigits(slong digits) {
  return static_cast<slong>(std::ceil(static_cast<double>(digits) * std::log2(10.0))) +
         kQuotientGuardBits;
}

}  // namespace

bool ExactDecimal(const fmpq_t x, Decimal& out) {
  Fmpz rest;
  Fmpz prime;
  fmpz_set_ui(prime.get(), 2);
  const slong twos = fmpz_remove(rest.get(), fmpq_denref(x), prime.get());
  fmpz_set_ui(prime.get(), 5);
  const slong fives = fmpz_remove(rest.get(), rest.get(), prime.get());
  if (!fmpz_is_one(rest.get())) return false;
  // p / (2^a·5^b) = p·2^(k−a)·5^(k−b) / 10^k with k = max(a, b).
  const slong k = std::max(twos, fives);
  Fmpz power;
  fmpz_set(out.mantissa.get(), fmpq_numref(x));
  fmpz_ui_pow_ui(power.get(), 2, static_cast<ulong>(k - twos));
  fmpz_mul(out.mantissa.get(), out.mantissa.get(), power.get());
  fmpz_ui_pow_ui(power.get(), 5, static_cast<ulong>(k - fives));
  fmpz_mul(out.mantissa.get(), out.mantissa.get(), power.get());
  out.exponent = -k;
  Normalize(out);
  return true;
}

Decimal NearestDecimal(const arf_t x, slong significant) {
  Decimal out;
  if (arf_is_zero(x)) return out;
  out.exponent = PowerOfTenBelow(x) - significant + 1;
  Arb quotient;
  DivideByPowerOfTen(quotient.get(), x, out.exponent, BitsForDigits(significant + 2));
  arf_get_fmpz(out.mantissa.get(), arb_midref(quotient.get()), ARF_RND_NEAR);
  Normalize(out);
  return out;
}

Decimal DecimalAbove(const arf_t bound) {
  Decimal out;
  if (arf_is_zero(bound)) return out;
  Fmpz limit;
  fmpz_ui_pow_ui(limit.get(), 10, kRadiusDigits);
  Arb quotient;
  Arf upper;
  slong exponent = PowerOfTenBelow(bound) - kRadiusDigits + 1;
  for (int attempt = 0; attempt < kExponentTries; ++attempt, ++exponent) {
    // The ball holds bound/10^s, so the ceiling of its upper end times 10^s is >= bound.
    DivideByPowerOfTen(quotient.get(), bound, exponent, BitsForDigits(kRadiusDigits + 2));
    arb_get_ubound_arf(upper.get(), quotient.get(), BitsForDigits(kRadiusDigits + 2));
    arf_get_fmpz(out.mantissa.get(), upper.get(), ARF_RND_CEIL);
    out.exponent = exponent;
    if (fmpz_cmp(out.mantissa.get(), limit.get()) < 0) break;
  }
  Normalize(out);
  return out;
}

Decimal Negated(const Decimal& x) {
  Decimal out = x;
  fmpz_neg(out.mantissa.get(), out.mantissa.get());
  return out;
}

void DecimalToArb(arb_t out, const Decimal& x, slong prec) {
  const ulong magnitude = static_cast<ulong>(x.exponent < 0 ? -x.exponent : x.exponent);
  if (static_cast<double>(magnitude) * std::log2(10.0) > static_cast<double>(prec)) {
    // A power of ten wider than the precision: rounded at once, so that roots thousands of
    // orders from 1 cost no exact power of thousands of digits.
    Arb scale;
    arb_ui_pow_ui(scale.get(), 10, magnitude, prec);
    arb_set_round_fmpz(out, x.mantissa.get(), prec);
    if (x.exponent >= 0) {
      arb_mul(out, out, scale.get(), prec);
    } else {
      arb_div(out, out, scale.get(), prec);
    }
    return;
  }
  Fmpz power;
  fmpz_ui_pow_ui(power.get(), 10, magnitude);
  if (x.exponent >= 0) {
    Fmpz product;
    fmpz_mul(product.get(), x.mantissa.get(), power.get());
    arb_set_round_fmpz(out, product.get(), prec);
    return;
  }
  Arb denominator;
  arb_set_fmpz(out, x.mantissa.get());
  arb_set_fmpz(denominator.get(), power.get());
  arb_div(out, out, denominator.get(), prec);
}

int CompareMagnitudes(const Decimal& a, const Decimal& b) {
  const bool zeroA = fmpz_is_zero(a.mantissa.get());
  const bool zeroB = fmpz_is_zero(b.mantissa.get());
  if (zeroA || zeroB) return static_cast<int>(!zeroA) - static_cast<int>(!zeroB);
  // Powers of ten of the leading digits, each exact or one too high: two apart decides.
  const slong leadA = a.exponent + static_cast<slong>(fmpz_sizeinbase(a.mantissa.get(), 10));
  const slong leadB = b.exponent + static_cast<slong>(fmpz_sizeinbase(b.mantissa.get(), 10));
  if (leadA > leadB + 1) return 1;
  if (leadB > leadA + 1) return -1;
  const bool aHigher = a.exponent >= b.exponent;
  const Decimal& high = aHigher ? a : b;
  const Decimal& low = aHigher ? b : a;
  Fmpz scaled;
  Fmpz lowMagnitude;
  fmpz_ui_pow_ui(scaled.get(), 10, static_cast<ulong>(high.exponent - low.exponent));
  fmpz_mul(scaled.get(), scaled.get(), high.mantissa.get());
  fmpz_abs(scaled.get(), scaled.get());
  fmpz_abs(lowMagnitude.get(), low.mantissa.get());
  const int highVersusLow = fmpz_cmp(scaled.get(), lowMagnitude.get());
  return aHigher ? highVersusLow : -highVersusLow;
}

int CompareDecimals(const Decimal& a, const Decimal& b) {
  const int signA = fmpz_sgn(a.mantissa.get());
  const int signB = fmpz_sgn(b.mantissa.get());
  if (signA != signB) return signA < signB ? -1 : 1;
  return signA * CompareMagnitudes(a, b);
}

Decimal Difference(const Decimal& a, const Decimal& b) {
  if (fmpz_is_zero(b.mantissa.get())) return a;
  if (fmpz_is_zero(a.mantissa.get())) return Negated(b);
  const slong exponent = std::min(a.exponent, b.exponent);
  Fmpz scaledA;
  Fmpz scaledB;
  fmpz_ui_pow_ui(scaledA.get(), 10, static_cast<ulong>(a.exponent - exponent));
  fmpz_mul(scaledA.get(), scaledA.get(), a.mantissa.get());
  fmpz_ui_pow_ui(scaledB.get(), 10, static_cast<ulong>(b.exponent - exponent));
  fmpz_mul(scaledB.get(), scaledB.get(), b.mantissa.get());
  Decimal out;
  fmpz_sub(out.mantissa.get(), scaledA.get(), scaledB.get());
  out.exponent = exponent;
  Normalize(out);
  return out;
}

std::string DecimalText(const Decimal& x) {
  if (fmpz_is_zero(x.mantissa.get())) return "0";
  Fmpz magnitude;
  fmpz_abs(magnitude.get(), x.mantissa.get());
  char* raw = fmpz_get_str(nullptr, 10, magnitude.get());
  const std::string digits(raw);
  flint_free(raw);
  const slong count = static_cast<slong>(digits.size());
  const slong lead = x.exponent + count - 1;
  std::string text = fmpz_sgn(x.mantissa.get()) < 0 ? "-" : "";
  if (lead < kLowestFixedPower || lead > kHighestFixedPower) {
    text += digits[0];
    if (count > 1) text += "." + digits.substr(1);
    return text + "e" + std::to_string(lead);
  }
  if (x.exponent >= 0) return text + digits + std::string(static_cast<size_t>(x.exponent), '0');
  if (lead >= 0) {
    const size_t whole = static_cast<size_t>(lead + 1);
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
  }
  return text + "0." + std::string(static_cast<size_t>(-lead - 1), '0') + digits;
}

}  // namespace tornal
