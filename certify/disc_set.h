// The inclusion discs of one pass of the proof, with their components: what every stage of the
// proof reads and narrows.
#ifndef TORNAL_CERTIFY_DISC_SET_H_
#define TORNAL_CERTIFY_DISC_SET_H_

#include "certify/complex_value.h"
#include "engine/engine.h"

namespace tornal {

struct DiscSet {
  int count;
  Complex centre[kMaxDegree];
  long double radius[kMaxDegree];
  long double nearest[kMaxDegree];  // as NearestDistances gives it, for the centres it saw last
  int component[kMaxDegree];        // as DiscComponents gives it
  bool exact[kMaxDegree];           // proven exact: in its component, never in its cluster
};

// The approximate discs of a component are its cluster.
inline bool InCluster(const DiscSet& discs, int j, int own) {
  return !discs.exact[j] && discs.component[j] == own;
}

// member[0..size) the discs of cluster `own` in increasing order; returns size.
int ClusterMembers(const DiscSet& discs, int own, int* member);

// Of every cluster, by its label: how many discs it has and the first of them.
struct ClusterCounts {
  int size[kMaxDegree];
  int first[kMaxDegree];
};

// The counts as the components stand; they hold while only centres and radii change.
ClusterCounts CountClusters(const DiscSet& discs);

struct DiscStatistics {
  Complex centroid;     // of the centres
  long double spread;   // the farthest centre from the centroid
  long double largest;  // the largest radius
};

// Of the discs member[0..size), summed in that order. Requires: size >= 1.
DiscStatistics StatisticsOf(const DiscSet& discs, const int* member, int size);

// The largest radius about c that stays apart from the discs outside cluster `own`.
long double RoomAround(const DiscSet& discs, Complex c, int own);

// Whether D(c, r) is proven apart from every disc outside cluster `own`.
bool ApartFromOutside(const DiscSet& discs, Complex c, long double r, int own);

// Whether D(c, r) is proven apart from every disc but disc `skip`.
bool ApartFromOthers(const DiscSet& discs, Complex c, long double r, int skip);

// The discs member[0..size) all become D(c, r).
void TakeDisc(DiscSet& discs, const int* member, int size, Complex c, long double r);

long double LargestRadius(const DiscSet& discs);

// nearest for the centres as they are now.
void RefreshNearest(DiscSet& discs);

// Every pair marked (mirror[i]: disc i stood for the conjugate of disc i − 1) made two
// conjugate discs of one radius, neither smaller than the disc it replaces: where the
// stages left the two apart in the last bits, the lower one grows to hold its old disc. A
// larger disc holds what the smaller one held, so the counts stay proven once the components
// are found again. Returns whether a disc changed.
bool MirrorPairs(DiscSet& discs, const bool* mirror);

// component from the discs as they are now, with nearest as it stands. Returns whether every
// disc is proven apart from all the others (then each is a component of its own).
bool FindComponents(DiscSet& discs);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_DISC_SET_H_
