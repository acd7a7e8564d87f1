/*
 * Asks NearbyExactRoot once for each component it takes, then hands the root's value to unmarked
 * member discs one by one. Only centres and candidate marks change here; radii and components
 * still describe the old centres.
 */
#include "certify/search_exact_roots.h"

#include <limits>

#include "certify/exact_root_check.h"
#include "certify/rounding_bounds.h"

namespace tornal {
namespace {

// The disc of member[0..size) nearest `value` among those not yet marked; -1 where none is.
int NearestUnmarked(const DiscSet& discs, const int* member, int size, const bool* candidate,
                    Complex value) {
  int nearest = -1;
  long double best = std::numeric_limits<long double>::infinity();
  for (int a = 0; a < size; ++a) {
    const int j = member[a];
    if (candidate[j]) continue;
    const long double d = Modulus(discs.centre[j] - value);
    // Strict, so a tie goes to the earlier member, and an infinite or NaN distance is never
    // chosen.
    if (d < best) best = d, nearest = j;
  }
  return nearest;
}

}  // namespace

bool SearchExactRoots(const Polynomial& Q, ExactSearch search, bool* candidate,
                      DiscSet& discs) {
  bool found = false;
  const ClusterCounts clusters = CountClusters(discs);
  for (int i = 0; i < discs.count; ++i) {
    if (discs.exact[i]) continue;
    const int own = discs.component[i];
    // A component is taken once, at its first approximation.
    if (clusters.first[own] != i || (clusters.size[own] == 1 && search == ExactSearch::kClusters)) {
      continue;
    }
    int member[kMaxDegree];
    const int size = ClusterMembers(discs, own, member);
    const DiscStatistics stats = StatisticsOf(discs, member, size);
    const long double reach = stats.spread > discs.radius[i] ? stats.spread : discs.radius[i];
    const NearbyRoot near = NearbyExactRoot(Q, stats.centroid, reach, size);
    // With multiplicity 3 and two unmarked members at finite distances, both take the value and
    // the third round stops at -1; multiplicity 0 changes nothing.
    for (int left = near.multiplicity; left > 0; --left) {
      const int nearest = NearestUnmarked(discs, member, size, candidate, near.value);
      if (nearest < 0) break;
      discs.centre[nearest] = near.value;
      // Marked at once, so the next round picks another disc.
      candidate[nearest] = true;
      found = true;
    }
  }
  return found;
}

}  // namespace tornal
