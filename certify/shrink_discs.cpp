#include "certify/shrink_discs.h"

#include <limits>

#include "certify/disc_components.h"
#include "certify/isolated_radius.h"
#include "certify/pellet_test.h"
#include "certify/rounding_bounds.h"

namespace tornal {
namespace {

// Groupings a cluster is split by, each with links 16 times shorter.
constexpr int kSplitSteps = 8;

// EncloseGroups with links from a quarter of the cluster's width down by factors of 16: the
// first grouping whose every group is proven.
bool SplitCluster(const Polynomial& Q, int own, DiscSet& discs) {
  int member[kMaxDegree];
  const int size = ClusterMembers(discs, own, member);
  long double width = 0;
  for (int a = 0; a < size; ++a) {
    for (int b = a + 1; b < size; ++b) {
      const long double d = Modulus(discs.centre[member[a]] - discs.centre[member[b]]);
      if (d > width) width = d;
    }
  }
  long double link = width / 4;
  for (int step = 0; step < kSplitSteps; ++step, link /= 16) {
    if (EncloseGroups(Q, own, link, discs)) return true;
  }
  return false;
}

// Pellet's disc about the cluster's centroid, within the room the other discs leave; split
// into groups where it fails or is wider than the members' spread (it may then hold
// clusters that can be told apart). Returns whether the discs changed.
bool EncloseCluster(const Polynomial& Q, int own, DiscSet& discs) {
  int member[kMaxDegree];
  const int size = ClusterMembers(discs, own, member);
  const DiscStatistics stats = StatisticsOf(discs, member, size);
  const Complex c = stats.centroid;
  const long double room = RoomAround(discs, c, own);
  PelletDisc disc{c, 0};
  if (room > 0) disc = PelletTest(Q, c, size, room < stats.largest ? room : stats.largest);
  const bool apart =
      disc.radius > 0 && ApartFromOutside(discs, disc.centre, disc.radius, own);
  if ((!apart || disc.radius > stats.spread) && SplitCluster(Q, own, discs)) return true;
  if (!apart) return false;
  TakeDisc(discs, member, size, disc.centre, disc.radius);
  return true;
}

}  // namespace

bool EncloseGroups(const Polynomial& Q, int own, long double link, DiscSet& discs) {
  int member[kMaxDegree];
  const int size = ClusterMembers(discs, own, member);
  int group[kMaxDegree];
  for (int a = 0; a < size; ++a) group[a] = a;
  for (int a = 0; a < size; ++a) {
    for (int b = a + 1; b < size; ++b) {
      if (group[a] == group[b] ||
          !(Modulus(discs.centre[member[a]] - discs.centre[member[b]]) < link)) {
        continue;
      }
      JoinLabels(group, size, a, b);
    }
  }
  PelletDisc disc[kMaxDegree];
  int groups = 0;
  for (int g = 0; g < size; ++g) {
    if (group[g] != g) continue;
    ++groups;
    int inside[kMaxDegree];
    int m = 0;
    for (int a = 0; a < size; ++a) {
      if (group[a] == g) inside[m++] = member[a];
    }
    const Complex c = StatisticsOf(discs, inside, m).centroid;
    long double gap = std::numeric_limits<long double>::infinity();
    for (int a = 0; a < size; ++a) {
      if (group[a] == g) continue;
      const long double d = Modulus(c - discs.centre[member[a]]);
      if (d < gap) gap = d;
    }
    disc[g] = PelletTest(Q, c, m, gap / 2);
    if (disc[g].radius == 0) return false;
  }
  if (groups < 2) return false;
  for (int g = 0; g < size; ++g) {
    if (group[g] != g) continue;
    if (!ApartFromOutside(discs, disc[g].centre, disc[g].radius, own)) return false;
    for (int h = g + 1; h < size; ++h) {
      if (group[h] == h &&
          !DiscsApart(disc[g].centre, disc[g].radius, disc[h].centre, disc[h].radius)) {
        return false;
      }
    }
  }
  for (int a = 0; a < size; ++a) {
    discs.centre[member[a]] = disc[group[a]].centre;
    discs.radius[member[a]] = disc[group[a]].radius;
  }
  return true;
}

bool ShrinkDiscs(const Polynomial& Q, const PolishedNodes& nodes, DiscSet& discs) {
  bool moved = false;
  const ClusterCounts clusters = CountClusters(discs);
  for (int k = 0; k < nodes.count; ++k) {
    const int i = nodes.index[k];
    const int own = discs.component[i];
    if (clusters.size[own] == 1) {
      discs.radius[i] = IsolatedRadius(nodes.value, nodes.w, nodes.count, k, nodes.nearest[k],
                                       nodes.widest);
    } else if (clusters.first[own] == i && EncloseCluster(Q, own, discs)) {
      // A cluster is taken once, at its first member.
      moved = true;
    }
  }
  return moved;
}

}  // namespace tornal
