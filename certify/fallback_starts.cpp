// The starting points of the fallback (Bini's choice for simultaneous iterations): the
// Newton polygon's slopes give the moduli of the roots up to a factor bounded in the degree,
// so each circle starts its roots at about the right size.
#include <cmath>

#include "certify/certify.h"
#include "certify/small_integer_logs.h"
#include "common/extended_layout.h"
#include "common/math_constants.h"
#include "common/unit_circle.h"

namespace tornal {
namespace {

// Turns each circle's points off the real axis and away from the previous circle's.
constexpr long double kTurn = 0.7L;
// Keeps a circle's radius, and the squares the iteration forms from it, finite and normal.
constexpr double kLargestLogRadius = 8000;

// Below this |log2| a radius is a normal double.
constexpr double kDoubleLogRange = 1000;

struct UnitRoots {
  Unit first[kMaxDegree + 1];  // e^{2πi/m} at m
};

constexpr UnitRoots MakeUnitRoots() {
  UnitRoots roots{};
  for (int m = 1; m <= kMaxDegree; ++m) roots.first[m] = UnitAt(kTwoPi / m);
  return roots;
}

// The circles' points follow each other by products with these: no sine or cosine at run time.
constexpr UnitRoots kUnitRoots = MakeUnitRoots();
constexpr Unit kTurnUnit = UnitAt(kTurn);

// log2|c| to double precision, from c in double where |c| is a normal double: the polygon
// wants the orders of the moduli, not their last bits. A small integer, the common
// coefficient, and a power of two are read from c's bits, with std::log2's own values.
double LogMagnitude(const long double& c, const ExtendedLayout& bits) {
  const int exponent = static_cast<int>(bits.biasedExponent) - kExtendedExponentBias;
  // An integer below 2^11 has no significand bits below its units.
  if (exponent >= 0 && exponent <= 10 && (bits.significand << (exponent + 1)) == 0) {
    const auto integer = static_cast<int>(bits.significand >> (63 - exponent));
    if (integer >= 1 && integer <= kLargestTabulatedInteger) {
      return kLog2OfSmallInteger[integer - 1];
    }
  }
  if (bits.significand == kExtendedIntegerBit && std::abs(exponent) < kDoubleLogRange) {
    return exponent;
  }
  const double d = static_cast<double>(std::fabs(c));
  return std::isnormal(d) ? std::log2(d) : static_cast<double>(std::log2(std::fabs(c)));
}

// Zero, read from the bits as LogMagnitude reads them: a value just stored is read once.
bool IsZero(const ExtendedLayout& bits) { return bits.significand == 0; }

}  // namespace

Circles NewtonCircles(const Polynomial& P) {
  Circles circles;
  const int n = P.degree;
  int low = 0;
  while (IsZero(LayoutOf(P.coef[low]))) ++low;
  circles.zeros = low;
  double logs[kCoefficientSlots];
  int hull[kCoefficientSlots];
  int size = 0;
  for (int k = low; k <= n; ++k) {
    const ExtendedLayout bits = LayoutOf(P.coef[k]);
    if (IsZero(bits)) continue;
    logs[k] = LogMagnitude(P.coef[k], bits);
    // Keeps the hull upper and convex: drops the last point while it lies on or below the
    // chord from the one before it to k.
    while (size >= 2) {
      const int a = hull[size - 2];
      const int b = hull[size - 1];
      if ((logs[b] - logs[a]) * (k - a) > (logs[k] - logs[a]) * (b - a)) break;
      --size;
    }
    hull[size++] = k;
  }
  circles.count = size - 1;
  for (int e = 0; e + 1 < size; ++e) {
    const int k1 = hull[e];
    const int k2 = hull[e + 1];
    const int m = k2 - k1;
    double slope = (logs[k1] - logs[k2]) / m;
    if (slope > kLargestLogRadius) slope = kLargestLogRadius;
    if (slope < -kLargestLogRadius) slope = -kLargestLogRadius;
    circles.size[e] = m;
    const bool inDouble = std::fabs(slope) < kDoubleLogRange;
    const double radius = inDouble ? std::exp2(slope) : 0;
    circles.radius[e] = inDouble ? radius : std::exp2(static_cast<long double>(slope));
    circles.radiusInDouble[e] = radius;
  }
  return circles;
}

Starts StartsOn(const Circles& circles, int degree) {
  Starts starts;
  int at = 0;
  for (; at < circles.zeros; ++at) {
    starts.z[at] = {0, 0};
    starts.re[at] = starts.im[at] = 0;
  }
  // e^{i(2πk/n + kTurn)}, the turn of the circle that starts at k.
  Unit turn = kTurnUnit;
  int turnedTo = 0;
  for (int e = 0; e < circles.count; ++e) {
    const int m = circles.size[e];
    const long double radius = circles.radius[e];
    for (; turnedTo < at; ++turnedTo) turn = Times(turn, kUnitRoots.first[degree]);
    Unit point = turn;
    for (int j = 0; j < m; ++j, ++at) {
      const long double re = radius * point.re;
      const long double im = radius * point.im;
      starts.z[at] = {re, im};
      starts.re[at] = static_cast<double>(re);
      starts.im[at] = static_cast<double>(im);
      point = Times(point, kUnitRoots.first[m]);
    }
  }
  return starts;
}

Starts FallbackStarts(const Polynomial& P) { return StartsOn(NewtonCircles(P), P.degree); }

}  // namespace tornal
