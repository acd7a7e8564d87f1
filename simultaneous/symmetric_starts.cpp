#include "simultaneous/symmetric_starts.h"

#include <cmath>

#include "common/math_constants.h"
#include "common/unit_circle.h"

namespace tornal {
namespace {

// The most pairs an equation of the engine's degree has.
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

// Real roots in (0, x] and in [−x, 0).
struct RootsWithin {
  int positive, negative;
};

// The counts of the Sturm sequence's sign changes at 0 and at ±∞, from which the counts up to
// any x follow: by the changes at ±x where a side holds two real roots or more, else by whether
// P's sign at ±x differs from its sign at 0 (a lone root is where the sign turns), which wants
// no member but P.
class RootCounts {
 public:
  explicit RootCounts(const SturmSequence& sturm)
      : sturm_(sturm), zero_(sturm.ChangesAt(0)), infinity_(sturm.ChangesAtInfinity()) {
    positive_ = zero_.at - infinity_.at;
    negative_ = infinity_.atNegative - zero_.atNegative;
    signAtZero_ = sturm.SignOfP(0);
  }

  int positive() const { return positive_; }
  int negative() const { return negative_; }

  RootsWithin UpTo(double x) const {
    if (positive_ > 1 || negative_ > 1) {
      const SignChanges at = sturm_.ChangesAt(x);
      return {zero_.at - at.at, at.atNegative - zero_.atNegative};
    }
    return {positive_ == 1 && sturm_.SignOfP(x) != signAtZero_,
            negative_ == 1 && sturm_.SignOfP(-x) != signAtZero_};
  }

 private:
  const SturmSequence& sturm_;
  SignChanges zero_;
  SignChanges infinity_;
  int positive_;
  int negative_;
  int signAtZero_;
};

// The real roots of each annulus, between the geometric means of its circle's radius and its
// neighbours'; false where a count is negative or the pairs cannot make up the rest.
bool ShareOut(const Circles& circles, const SturmSequence& sturm, int degree, Shares& share) {
  const int count = circles.count;
  const RootCounts counts(sturm);
  if (counts.positive() < 0 || counts.negative() < 0) return false;
  RootsWithin inner{0, 0};
  for (int c = 0; c < count; ++c) {
    RootsWithin outer{counts.positive(), counts.negative()};
    if (c + 1 < count) {
      const double bound = std::sqrt(circles.radiusInDouble[c] * circles.radiusInDouble[c + 1]);
      if (!std::isnormal(bound)) return false;
      outer = counts.UpTo(bound);
    }
    share.positive[c] = outer.positive - inner.positive;
    share.negative[c] = outer.negative - inner.negative;
    if (share.positive[c] < 0 || share.negative[c] < 0) return false;
    inner = outer;
  }
  // At most degree sign changes: the reals never outnumber the roots, but rounding may leave
  // an odd number of them for the pairs.
  const int reals = counts.positive() + counts.negative();
  if ((degree - reals) % 2 != 0) return false;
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
  for (int c = 0; c < circles.count; ++c) {
    if (!(circles.radiusInDouble[c] > 0)) return false;
  }
  Shares share;
  if (!ShareOut(circles, sturm, degree, share)) return false;
  int pairs = 0;
  for (int c = 0; c < circles.count; ++c) pairs += share.pairs[c];
  z.count = degree;
  mirrors.live = 0;
  // The conjugates after the live values, in their order.
  int next = degree - pairs;
  for (int c = 0; c < circles.count; ++c) {
    const double r = circles.radiusInDouble[c];
    RealStarts(r, share.positive[c], 1, z, mirrors);
    RealStarts(r, share.negative[c], -1, z, mirrors);
    const int p = share.pairs[c];
    for (int j = 0; j < p; ++j, ++next) {
      const int i = mirrors.live++;
      z.re[i] = z.re[next] = r * kPairUnits.of[p][j].re;
      z.im[i] = r * kPairUnits.of[p][j].im;
      z.im[next] = -z.im[i];
      mirrors.slot[i] = next;
    }
  }
  return true;
}

}  // namespace tornal
