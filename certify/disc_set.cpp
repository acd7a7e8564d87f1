/*
 * Measures and updates the discs cluster by cluster, all through the shared arrays of one DiscSet.
 * RefreshNearest derives nearest from the centres; FindComponents then reads centres, radii and
 * nearest to write component, which the cluster functions select on together with exact. TakeDisc
 * and MirrorPairs move centres but leave nearest and component as they were, so RefreshNearest and
 * then FindComponents must follow them before either array is relied on again.
 */
#include "certify/disc_set.h"

#include <limits>

#include "certify/conjugate_pairs.h"
#include "certify/disc_components.h"
#include "certify/rounding_bounds.h"

namespace tornal {

int ClusterMembers(const DiscSet& discs, int own, int* member) {
  int size = 0;
  for (int j = 0; j < discs.count; ++j) {
    if (InCluster(discs, j, own)) member[size++] = j;
  }
  return size;
}

ClusterCounts CountClusters(const DiscSet& discs) {
  ClusterCounts counts;
  for (int i = 0; i < discs.count; ++i) counts.size[i] = 0;
  // Walks down so that the last write to first is the smallest index: discs 2 and 5 under label 2
  // store 5, then 2. Where size stays 0, first is left unset.
  for (int j = discs.count - 1; j >= 0; --j) {
    if (discs.exact[j]) continue;
    ++counts.size[discs.component[j]];
    counts.first[discs.component[j]] = j;
  }
  return counts;
}

DiscStatistics StatisticsOf(const DiscSet& discs, const int* member, int size) {
  Complex sum{0, 0};
  long double largest = 0;
  for (int a = 0; a < size; ++a) {
    sum = sum + discs.centre[member[a]];
    if (discs.radius[member[a]] > largest) largest = discs.radius[member[a]];
  }
  const Complex c{sum.re / size, sum.im / size};
  long double spread = 0;
  for (int a = 0; a < size; ++a) {
    const long double d = Modulus(discs.centre[member[a]] - c);
    if (d > spread) spread = d;
  }
  return {c, spread, largest};
}

long double RoomAround(const DiscSet& discs, Complex c, int own) {
  long double room = std::numeric_limits<long double>::infinity();
  for (int j = 0; j < discs.count; ++j) {
    if (InCluster(discs, j, own)) continue;
    // Distance 5 and radius 2 leave a gap of 3; it is negative when c lies well inside disc j.
    // Exact discs of the same component count as outside too. With nothing outside, room stays
    // +inf.
    const long double gap =
        (ModulusLower(c - discs.centre[j]) * (1 - 0x1p-58L) - discs.radius[j]) * kRoundDown;
    if (gap < room) room = gap;
  }
  return room;
}

bool ApartFromOutside(const DiscSet& discs, Complex c, long double r, int own) {
  for (int j = 0; j < discs.count; ++j) {
    if (!InCluster(discs, j, own) && !DiscsApart(c, r, discs.centre[j], discs.radius[j])) {
      return false;
    }
  }
  return true;
}

bool ApartFromOthers(const DiscSet& discs, Complex c, long double r, int skip) {
  for (int j = 0; j < discs.count; ++j) {
    if (j != skip && !DiscsApart(c, r, discs.centre[j], discs.radius[j])) return false;
  }
  return true;
}

void TakeDisc(DiscSet& discs, const int* member, int size, Complex c, long double r) {
  for (int a = 0; a < size; ++a) {
    discs.centre[member[a]] = c;
    discs.radius[member[a]] = r;
  }
}

long double LargestRadius(const DiscSet& discs) {
  long double largest = 0;
  for (int i = 0; i < discs.count; ++i) {
    if (discs.radius[i] > largest) largest = discs.radius[i];
  }
  return largest;
}

// A nearest left too large after centres move could let ApartFromAll pass discs that overlap.
void RefreshNearest(DiscSet& discs) { NearestDistances(discs.centre, discs.count, discs.nearest); }

bool MirrorPairs(DiscSet& discs, const bool* mirror) {
  bool changed = false;
  for (int i = 1; i < discs.count; ++i) {
    // A pair with an exact member is left alone, so a proven disc is neither moved nor grown.
    if (!mirror[i] || discs.exact[i] || discs.exact[i - 1]) continue;
    const Complex upper = discs.centre[i - 1];
    const Complex lower = discs.centre[i];
    long double r = discs.radius[i - 1];
    // D(conj(upper), r) must cover the lower disc: r >= its radius plus the centres' offset.
    if (!(lower == Conjugate(upper))) {
      // Radii 1 above and 2 below with centres 0.5 off give a reach of 2.5, which both discs take.
      const long double reach =
          (discs.radius[i] + ModulusUpper(lower - Conjugate(upper))) * kRoundUp;
      if (reach > r) r = reach;
    } else if (discs.radius[i] > r) {
      r = discs.radius[i];
    }
    // Compared before the writes below, which overwrite the old radii.
    changed =
        changed || r != discs.radius[i - 1] || r != discs.radius[i] || !(lower == Conjugate(upper));
    discs.radius[i - 1] = discs.radius[i] = r;
    discs.centre[i] = Conjugate(upper);
  }
  return changed;
}

bool FindComponents(DiscSet& discs) {
  return DiscComponents(discs.centre, discs.radius, discs.nearest, discs.count, discs.component);
}

}  // namespace tornal
