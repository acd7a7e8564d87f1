/*
 * Recovers a fraction from a long double by running Euclid's algorithm on its exact binary value
 * and testing each convergent until one rounds back to it.
 */
#include "wide_integer/continued_fraction.h"

#include <cmath>

namespace tornal {
namespace {

// Continued-fraction steps tried for a value; its convergents' denominators grow at least
// like the Fibonacci numbers, past 2^63 within 92 steps.
constexpr int kFractionSteps = 96;

}  // namespace

Convergents::Convergents(long double x) {
  const int e = std::ilogb(x);
  // For 0.75, e = -1 gives 3·2^62 over 2^64; the digits 0, 1, 3 yield 0/1, 1/1, 3/4.
  a_ = static_cast<Wide>(std::scalbn(std::fabs(x), 63 - e));
  b_ = static_cast<Wide>(1) << (63 - e);
}

bool Convergents::Next(Wide& p, Wide& q) {
  if (steps_ == kFractionSteps || b_ == 0) return false;
  ++steps_;
  const Wide digit = a_ / b_;
  const Wide rest = a_ % b_;
  Wide pn, qn;
  if (!Mul(digit, p1_, pn) || !Add(pn, p0_, pn) || !Mul(digit, q1_, qn) ||
      !Add(qn, q0_, qn)) {
    // Makes later calls fail too.
    steps_ = kFractionSteps;
    return false;
  }
  p0_ = p1_, p1_ = pn, q0_ = q1_, q1_ = qn;
  a_ = b_, b_ = rest;
  p = pn;
  q = qn;
  return true;
}

bool NearestFraction(long double x, Wide& p, Wide& q) {
  const int e = std::ilogb(x);
  // Also rejects zero, infinities and NaN before the shift.
  if (e > 60 || e < -60) return false;
  Convergents convergents(x);
  Wide pn, qn;
  while (convergents.Next(pn, qn)) {
    // Denominators never shrink, so later ones fail too.
    if (qn > kLargestDenominator) return false;
    const long double value = static_cast<long double>(pn) / static_cast<long double>(qn);
    if (value == std::fabs(x)) {
      p = x < 0 ? -pn : pn;
      q = qn;
      return true;
    }
  }
  return false;
}

}  // namespace tornal
