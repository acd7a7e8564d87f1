#include "simultaneous/symmetric_starts.h"

#include <cmath>

#include "common/math_constants.h"
#include "common/unit_circle.h"

namespace tornal {
namespace {

constexpr int kMostPairs = kMaxDegree / 2;

// e^{iθ} for the j-th of p pairs on a circle, θ = π(j + 1/2)/p + 0.2/p: inside the upper half,
// off the imaginary axis, where an equation with only even powers would hold them still.
struct PairUnits {
  Unit of[kMostPairs + 1][kMostPairs];
};

constexpr PairUnits MakePairUnits() {
  PairUnits units{};
  for (int p = 1; p <= kMostPairs; ++p) {
    for (int j = 0; j < p; ++j) units.of[p][j] = UnitAt((kTwoPi / 2 * (j + 0.5L) + 0.2L) / p);
  }
  return units;
}

constexpr PairUnits kPairUnits = MakePairUnits();

// How many starts each circle takes on the real axis, either side, and in pairs.
struct Shares {
  int positive[kMaxDegree];
  int negative[kMaxDegree];
  int pairs[kMaxDegree];
};

// The real roots of each annulus, between the geometric means of its circle's radius and its
// neighbours', by the fall of sign changes across it; false where a count is negative or the
// pairs cannot make up the rest.
bool ShareOut(const Circles& circles, const SturmSequence& sturm, int degree, Shares& share) {
  const int count = circles.count;
  double bound[kMaxDegree + 1];
  for (int c = 1; c < count; ++c) {
    bound[c] = std::sqrt(static_cast<double>(circles.radius[c - 1]) *
                         static_cast<double>(circles.radius[c]));
    if (!std::isnormal(bound[c])) return false;
  }
  int reals = 0;
  SignChanges inner = sturm.ChangesAt(0);
  for (int c = 0; c < count; ++c) {
    const SignChanges outer =
        c + 1 == count ? sturm.ChangesAtInfinity() : sturm.ChangesAt(bound[c + 1]);
    share.positive[c] = inner.at - outer.at;
    share.negative[c] = outer.atNegative - inner.atNegative;
    if (share.positive[c] < 0 || share.negative[c] < 0) return false;
    reals += share.positive[c] + share.negative[c];
    inner = outer;
  }
  if (reals > degree || (degree - reals) % 2 != 0) return false;
  // Pairs fill the slots the reals leave, then where most room is left.
  int room[kMaxDegree];
  int pairs = (degree - reals) / 2;
  for (int c = 0; c < count; ++c) {
    room[c] = circles.size[c] - share.positive[c] - share.negative[c];
    share.pairs[c] = room[c] > 0 ? room[c] / 2 : 0;
    if (share.pairs[c] > pairs) share.pairs[c] = pairs;
    pairs -= share.pairs[c];
    room[c] -= 2 * share.pairs[c];
  }
  for (; pairs > 0; --pairs) {
    int most = 0;
    for (int c = 1; c < count; ++c) {
      if (room[c] > room[most]) most = c;
    }
    ++share.pairs[most];
    room[most] -= 2;
  }
  for (int c = 0; c < count; ++c) {
    if (share.pairs[c] > kMostPairs) return false;
  }
  return true;
}

// k real starts about radius r on one side: r·(1 + (2j − k + 1)/(2k)), apart and of one sign.
void RealStarts(double r, int k, double sign, Approximations<double>& z, Mirrors& mirrors) {
  const double step = k > 1 ? 1 / (2.0 * k) : 0;
  for (int j = 0; j < k; ++j) {
    const int i = mirrors.live++;
    z.re[i] = sign * r * (1 + (2 * j - k + 1) * step);
    z.im[i] = 0;
    mirrors.slot[i] = -1;
  }
}

}  // namespace

bool SymmetricStarts(const Circles& circles, const SturmSequence& sturm, int degree,
                     Approximations<double>& z, Mirrors& mirrors) {
  if (circles.count < 1 || circles.zeros > 0) return false;
  Shares share;
  if (!ShareOut(circles, sturm, degree, share)) return false;
  z.count = degree;
  mirrors.live = 0;
  for (int c = 0; c < circles.count; ++c) {
    const double r = static_cast<double>(circles.radius[c]);
    if (!std::isnormal(r)) return false;
    RealStarts(r, share.positive[c], 1, z, mirrors);
    RealStarts(r, share.negative[c], -1, z, mirrors);
    const int p = share.pairs[c];
    for (int j = 0; j < p; ++j) {
      const int i = mirrors.live++;
      z.re[i] = r * kPairUnits.of[p][j].re;
      z.im[i] = r * kPairUnits.of[p][j].im;
      mirrors.slot[i] = 0;
    }
  }
  int next = mirrors.live;
  for (int i = 0; i < mirrors.live; ++i) {
    if (mirrors.slot[i] < 0) continue;
    mirrors.slot[i] = next;
    z.re[next] = z.re[i], z.im[next] = -z.im[i];
    ++next;
  }
  return next == degree;
}

}  // namespace tornal
