#include "simultaneous/sturm_sequence.h"

#include <cmath>

namespace tornal {
namespace {

// A remainder whose largest coefficient is below this share of its dividend's may be all
// rounding: the two have a near common factor (roots too close to count apart).
constexpr double kLeastRemainder = 0x1p-30;
// A leading coefficient below this share of its member's largest may have the wrong sign, and
// the member the wrong degree.
constexpr double kLeastLeading = 0x1p-20;
// Members unscaled within these bounds are far from overflow and underflow.
constexpr double kSmallest = 0x1p-600;
constexpr double kLargest = 0x1p600;

double Largest(const double* p, int degree) {
  double largest = 0;
  for (int k = 0; k <= degree; ++k) {
    const double size = std::fabs(p[k]);
    largest = size > largest ? size : largest;
  }
  return largest;
}

int Sign(double x) { return (x > 0) - (x < 0); }

}  // namespace

SturmSequence::SturmSequence(const double* coef, int degree) : degree_(degree) {
  for (int k = 0; k <= degree; ++k) member_[0][k] = coef[k];
  for (int k = 1; k <= degree; ++k) member_[1][k - 1] = k * coef[k];
  double largest = Largest(member_[1], degree - 1);
  double before = Largest(coef, degree);
  for (int m = 1; m < degree; ++m) {
    const double* a = member_[m - 1];
    const double* b = member_[m];
    const int db = degree - m;
    if (!(std::fabs(b[db]) > kLeastLeading * largest)) return;
    // a = (q1·x + q0)·b + r, r of degree db − 1, taken negated.
    double* r = member_[m + 1];
    const double lead = 1 / b[db];
    const double q1 = a[db + 1] * lead;
    const double top = a[db] - q1 * b[db - 1];
    const double q0 = top * lead;
    for (int k = 0; k < db; ++k) r[k] = (k > 0 ? q1 * b[k - 1] : 0) + q0 * b[k] - a[k];
    const double next = Largest(r, db - 1);
    // Unscaled, the members stay within double's range only so far.
    if (!(next > kLeastRemainder * before) || !(next > kSmallest && next < kLargest)) return;
    before = largest;
    largest = next;
  }
  formed_ = true;
}

SignChanges SturmSequence::ChangesAt(double x) const {
  SignChanges changes{0, 0};
  int last = 0;
  int lastNegative = 0;
  const double square = x * x;
  for (int m = 0; m <= degree_; ++m) {
    const double* p = member_[m];
    // P(±x) = E(x²) ± x·O(x²), E and O the even and odd powers' parts.
    double even = p[0];
    double odd = 0;
    if (x != 0) {
      even = 0;
      for (int k = degree_ - m; k >= 0; --k) {
        if (k % 2 == 0) {
          even = even * square + p[k];
        } else {
          odd = odd * square + p[k];
        }
      }
    }
    odd *= x;
    const int sign = Sign(even + odd);
    const int negative = Sign(even - odd);
    if (sign != 0) {
      changes.at += last != 0 && sign != last;
      last = sign;
    }
    if (negative != 0) {
      changes.atNegative += lastNegative != 0 && negative != lastNegative;
      lastNegative = negative;
    }
  }
  return changes;
}

SignChanges SturmSequence::ChangesAtInfinity() const {
  SignChanges changes{0, 0};
  int last = 0;
  int lastNegative = 0;
  for (int m = 0; m <= degree_; ++m) {
    const int d = degree_ - m;
    const int sign = Sign(member_[m][d]);
    const int negative = d % 2 == 1 ? -sign : sign;
    changes.at += last != 0 && sign != last;
    changes.atNegative += lastNegative != 0 && negative != lastNegative;
    last = sign, lastNegative = negative;
  }
  return changes;
}

int SturmSequence::SignOfP(double x) const {
  const double* p = member_[0];
  double value = p[degree_];
  for (int k = degree_ - 1; k >= 0; --k) value = value * x + p[k];
  return Sign(value);
}

}  // namespace tornal
