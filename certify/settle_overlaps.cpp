#include "certify/settle_overlaps.h"

#include <limits>

#include "certify/disc_components.h"
#include "certify/rounding_bounds.h"

namespace tornal {
namespace {

// Passes that enlarge discs whose overlap the rounding leaves open; each settles one pair.
constexpr int kOverlapPasses = 64;

// Whether the rounding decides neither way for discs i and j.
bool OverlapOpen(const DiscSet& discs, int i, int j) {
  return !DiscsApart(discs.centre[i], discs.radius[i], discs.centre[j], discs.radius[j]) &&
         !DiscsMeet(discs.centre[i], discs.radius[i], discs.centre[j], discs.radius[j]);
}

// One pass: returns whether any pair was open.
bool EnlargeOpenPairs(DiscSet& discs) {
  const int count = discs.count;
  const long double largest = LargestRadius(discs);
  bool alone[kMaxDegree];
  for (int i = 0; i < count; ++i) {
    alone[i] = ApartFromAll(discs.nearest[i], discs.radius[i], largest);
  }
  bool open = false;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count && !alone[i]; ++j) {
      if (alone[j] || !OverlapOpen(discs, i, j)) continue;
      open = true;
      discs.radius[i] = ModulusUpper(discs.centre[i] - discs.centre[j]) * (1 + 0x1p-38L);
    }
  }
  return open;
}

}  // namespace

void SettleOverlaps(DiscSet& discs) {
  for (int pass = 0; pass <= kOverlapPasses; ++pass) {
    if (!EnlargeOpenPairs(discs)) return;
  }
  for (int i = 0; i < discs.count; ++i) {
    discs.radius[i] = std::numeric_limits<long double>::infinity();
  }
}

}  // namespace tornal
