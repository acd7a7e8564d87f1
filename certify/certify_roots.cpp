// The order of the proof: the exact roots first (proven in integers, divided out); the others
// polished and enclosed on what is left of the equation, by the Gerschgorin discs of their
// Weierstrass corrections (WeierstrassBounds: every component of k discs holds exactly k
// roots); then each component made as small as its proof allows: a cluster by Pellet's test
// about its centre (group by group where it holds several), a lone disc by the scaled
// Gerschgorin discs (IsolatedRadius), a lone disc across the real axis moved onto it. Every
// replacement disc is proven apart from all the others, so the count of every component
// stays proven. Where a cluster or (in the fallback) any disc holds an exact root, the proof
// is run again with it divided out.
#include "certify/certify.h"

#include <cmath>
#include <limits>

#include "certify/disc_components.h"
#include "certify/exact_root_check.h"
#include "certify/isolated_radius.h"
#include "certify/pellet_test.h"
#include "certify/polish_roots.h"
#include "certify/rounding_bounds.h"
#include "certify/weierstrass_bounds.h"

namespace tornal {
namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
// Where Pellet's test finds no disc for coinciding approximations, they are spread this far
// (relative).
constexpr long double kFallbackSpread = 0x1p-32L;
// Sweeps from the spread points: they start as far out as the fallback's starts.
constexpr int kSpreadSweeps = 200;
// Groupings a cluster is split by, each with links 16 times shorter.
constexpr int kSplitSteps = 8;
// Passes of the whole proof while exact roots are being found.
constexpr int kSearchPasses = 4;
// Passes that enlarge discs whose overlap the rounding leaves open; each settles one pair.
constexpr int kOverlapPasses = 64;

// The largest radius about c that stays apart from the discs outside the cluster `own`.
long double RoomAround(Complex c, const Complex* centre, const long double* radius,
                       const int* cluster, int count, int own) {
  long double room = std::numeric_limits<long double>::infinity();
  for (int j = 0; j < count; ++j) {
    if (cluster[j] == own) continue;
    const long double gap =
        (ModulusLower(c - centre[j]) * (1 - 0x1p-58L) - radius[j]) * kRoundDown;
    if (gap < room) room = gap;
  }
  return room;
}

bool ApartFromOthers(Complex c, long double r, const Complex* centre, const long double* radius,
                     int count, int skip) {
  for (int j = 0; j < count; ++j) {
    if (j != skip && !DiscsApart(c, r, centre[j], radius[j])) return false;
  }
  return true;
}

// Coinciding approximations have no Weierstrass correction and no Aberth correction; they are
// spread on the circle of the radius Pellet's test gives the cluster (the disc its roots are
// in), from where the iteration can tell them apart if the rounding allows. Returns whether
// there were any.
bool SpreadCoinciding(const Polynomial& Q, Complex* node, int count) {
  bool spread = false;
  for (int i = 0; i < count; ++i) {
    int group = 1;
    for (int j = i + 1; j < count; ++j) group += node[j] == node[i];
    if (group == 1) continue;
    spread = true;
    const Complex value = node[i];
    const PelletDisc disc = PelletTest(Q, value, group, std::numeric_limits<long double>::max());
    const Complex c = disc.radius > 0 ? disc.centre : value;
    long double r = disc.radius;
    if (r == 0) r = (Modulus(c) + 0x1p-16000L) * kFallbackSpread;
    int k = 0;
    for (int j = i; j < count; ++j) {
      if (!(node[j] == value)) continue;
      const long double angle = kTwoPi * k++ / group + 0.5L;
      node[j] = {c.re + r * std::cos(angle), c.im + r * std::sin(angle)};
    }
  }
  return spread;
}

// Pellet's discs for the groups of a cluster's members that lie closer to each other than
// `link`, where the cluster holds several (a triple root beside a simple one). Each disc
// must be apart from every disc outside its group, the other groups' new ones included.
// Returns whether every group got one; then its members take it.
bool EncloseGroups(const Polynomial& Q, const int* member, int size, long double link,
                   Complex* centre, long double* radius, const int* cluster, int count,
                   int own) {
  int group[kMaxDegree];
  for (int a = 0; a < size; ++a) group[a] = a;
  for (int a = 0; a < size; ++a) {
    for (int b = a + 1; b < size; ++b) {
      if (group[a] == group[b] || !(Modulus(centre[member[a]] - centre[member[b]]) < link)) {
        continue;
      }
      const int keep = group[a] < group[b] ? group[a] : group[b];
      const int drop = group[a] < group[b] ? group[b] : group[a];
      for (int c = 0; c < size; ++c) {
        if (group[c] == drop) group[c] = keep;
      }
    }
  }
  PelletDisc disc[kMaxDegree];
  int groups = 0;
  for (int g = 0; g < size; ++g) {
    if (group[g] != g) continue;
    ++groups;
    Complex sum{0, 0};
    int m = 0;
    for (int a = 0; a < size; ++a) {
      if (group[a] != g) continue;
      sum = sum + centre[member[a]];
      ++m;
    }
    const Complex c{sum.re / m, sum.im / m};
    long double gap = std::numeric_limits<long double>::infinity();
    for (int a = 0; a < size; ++a) {
      if (group[a] == g) continue;
      const long double d = Modulus(c - centre[member[a]]);
      if (d < gap) gap = d;
    }
    disc[g] = PelletTest(Q, c, m, gap / 2);
    if (disc[g].radius == 0) return false;
  }
  if (groups < 2) return false;
  for (int g = 0; g < size; ++g) {
    if (group[g] != g) continue;
    for (int j = 0; j < count; ++j) {
      if (cluster[j] != own &&
          !DiscsApart(disc[g].centre, disc[g].radius, centre[j], radius[j])) {
        return false;
      }
    }
    for (int h = g + 1; h < size; ++h) {
      if (group[h] == h &&
          !DiscsApart(disc[g].centre, disc[g].radius, disc[h].centre, disc[h].radius)) {
        return false;
      }
    }
  }
  for (int a = 0; a < size; ++a) {
    centre[member[a]] = disc[group[a]].centre;
    radius[member[a]] = disc[group[a]].radius;
  }
  return true;
}

// EncloseGroups with links from a quarter of the cluster's width down by factors of 16: the
// first grouping whose every group is proven.
bool SplitCluster(const Polynomial& Q, Complex* centre, long double* radius,
                  const int* cluster, int count, int own) {
  int member[kMaxDegree];
  int size = 0;
  for (int j = 0; j < count; ++j) {
    if (cluster[j] == own) member[size++] = j;
  }
  long double width = 0;
  for (int a = 0; a < size; ++a) {
    for (int b = a + 1; b < size; ++b) {
      const long double d = Modulus(centre[member[a]] - centre[member[b]]);
      if (d > width) width = d;
    }
  }
  long double link = width / 4;
  for (int step = 0; step < kSplitSteps; ++step, link /= 16) {
    if (EncloseGroups(Q, member, size, link, centre, radius, cluster, count, own)) return true;
  }
  return false;
}

// One pass of the proof over the values z, candidate[i] marking those to try as exact. With
// `search`, where a component it looks in has an exact root nearby, the discs nearest it (as
// many as its multiplicity) take its value and are marked, and true is returned: the pass is
// to be run again on out's values.
bool CertifyPass(const Polynomial& P, const Complex* z, bool* candidate, int count, int sweeps,
                 ExactSearch search, ProvenRoot* out) {
  Complex value[kMaxDegree] = {};
  for (int i = 0; i < count; ++i) value[i] = z[i];
  ExactRoots exact = ExactRootCheck(P, value, candidate, count);

  // The other roots are those of exact.rest, polished and enclosed on it: the same roots
  // without the exact factors, whose rounding noise would only blur them.
  int index[kMaxDegree];
  Complex node[kMaxDegree];
  int nodes = 0;
  for (int i = 0; i < count; ++i) {
    if (!exact.exact[i]) index[nodes++] = i;
  }
  const Polynomial& Q = exact.rest;
  for (int k = 0; k < nodes; ++k) node[k] = value[index[k]];
  const bool none[kMaxDegree] = {};
  if (nodes > 0) PolishRoots(Q, node, none, nodes, sweeps);
  long double w[kMaxDegree];
  long double nodeNearest[kMaxDegree];
  SquaredDistances squares;
  if (nodes > 0) {
    if (SpreadCoinciding(Q, node, nodes)) PolishRoots(Q, node, none, nodes, kSpreadSweeps);
    NearestDistances(node, nodes, nodeNearest, &squares);
    WeierstrassBounds(Q, node, nodes, squares, w);
  }

  Complex centre[kMaxDegree];
  long double radius[kMaxDegree];
  for (int i = 0; i < count; ++i) {
    centre[i] = value[i];
    radius[i] = exact.radius[i];
  }
  for (int k = 0; k < nodes; ++k) {
    centre[index[k]] = node[k];
    radius[index[k]] = nodes * w[k] * kRoundUp;
  }

  // The centres are the nodes when no root is exact.
  long double nearest[kMaxDegree];
  if (nodes == count) {
    for (int i = 0; i < count; ++i) nearest[i] = nodeNearest[i];
  } else {
    NearestDistances(centre, count, nearest, nullptr);
  }
  long double widest = 0;
  for (int k = 0; k < nodes; ++k) {
    if (w[k] > widest) widest = w[k];
  }
  int component[kMaxDegree];
  DiscComponents(centre, radius, nearest, count, component);
  // The approximate discs of a component are its cluster; its exact discs stay outside.
  int cluster[kMaxDegree];
  int members[kMaxDegree] = {};
  for (int j = 0; j < count; ++j) {
    cluster[j] = exact.exact[j] ? -1 - j : component[j];
    if (!exact.exact[j]) ++members[component[j]];
  }
  bool moved = false;
  for (int k = 0; k < nodes; ++k) {
    const int i = index[k];
    const int own = cluster[i];
    const int size = members[own];
    if (size == 1) {
      radius[i] = IsolatedRadius(node, w, nodes, k, nodeNearest[k], widest);
      continue;
    }
    // A cluster is taken once, at its first member.
    bool first = true;
    for (int j = 0; j < i && first; ++j) first = cluster[j] != own;
    if (!first) continue;
    Complex sum{0, 0};
    long double largest = 0;
    for (int j = 0; j < count; ++j) {
      if (cluster[j] != own) continue;
      sum = sum + centre[j];
      if (radius[j] > largest) largest = radius[j];
    }
    const Complex c{sum.re / size, sum.im / size};
    long double spread = 0;
    for (int j = 0; j < count; ++j) {
      if (cluster[j] != own) continue;
      const long double d = Modulus(centre[j] - c);
      if (d > spread) spread = d;
    }
    const long double room = RoomAround(c, centre, radius, cluster, count, own);
    PelletDisc disc{c, 0};
    if (room > 0) disc = PelletTest(Q, c, size, room < largest ? room : largest);
    bool apart = disc.radius > 0;
    for (int j = 0; j < count && apart; ++j) {
      if (cluster[j] != own) apart = DiscsApart(disc.centre, disc.radius, centre[j], radius[j]);
    }
    // A disc wider than the members' spread may hold clusters that can be told apart.
    if ((!apart || disc.radius > spread) &&
        SplitCluster(Q, centre, radius, cluster, count, own)) {
      moved = true;
      continue;
    }
    if (!apart) continue;
    for (int j = 0; j < count; ++j) {
      if (cluster[j] != own) continue;
      centre[j] = disc.centre;
      radius[j] = disc.radius;
    }
    moved = true;
  }

  // A lone disc meeting the real axis holds a real root when its mirror image meets no other
  // disc (the root's conjugate is a root too, so it is the same one); the disc of the same
  // radius about the real part then holds it, and is kept only when apart from the others.
  for (int k = 0; k < nodes; ++k) {
    const int i = index[k];
    const Complex c = centre[i];
    if (c.im == 0 || !(std::fabs(c.im) <= radius[i])) continue;
    if (!ApartFromOthers(c, radius[i], centre, radius, count, i)) continue;
    const Complex mirror{c.re, -c.im};
    const Complex axis{c.re, 0};
    if (ApartFromOthers(mirror, radius[i], centre, radius, count, i) &&
        ApartFromOthers(axis, radius[i], centre, radius, count, i)) {
      centre[i] = axis;
      moved = true;
    }
  }

  // Discs the rounding leaves neither apart nor meeting are enlarged to meet, so that the
  // components are the same in exact arithmetic.
  if (moved) NearestDistances(centre, count, nearest, nullptr);
  for (int pass = 0;; ++pass) {
    long double largest = 0;
    for (int i = 0; i < count; ++i) {
      if (radius[i] > largest) largest = radius[i];
    }
    bool alone[kMaxDegree];
    for (int i = 0; i < count; ++i) alone[i] = ApartFromAll(nearest[i], radius[i], largest);
    bool open = false;
    for (int i = 0; i < count; ++i) {
      for (int j = i + 1; j < count && !alone[i]; ++j) {
        if (alone[j] || DiscsApart(centre[i], radius[i], centre[j], radius[j]) ||
            DiscsMeet(centre[i], radius[i], centre[j], radius[j])) {
          continue;
        }
        open = true;
        radius[i] = ModulusUpper(centre[i] - centre[j]) * (1 + 0x1p-38L);
      }
    }
    if (!open) break;
    if (pass == kOverlapPasses) {
      for (int i = 0; i < count; ++i) radius[i] = std::numeric_limits<long double>::infinity();
      break;
    }
  }
  DiscComponents(centre, radius, nearest, count, component);

  // The search for exact roots: about each component's centroid, as far as its discs' centres
  // spread or its first disc's radius; the discs nearest the root found take its value.
  bool found = false;
  for (int i = 0; i < count && search != ExactSearch::kNone; ++i) {
    if (exact.exact[i]) continue;
    bool first = true;
    for (int j = 0; j < i && first; ++j) first = exact.exact[j] || component[j] != component[i];
    if (!first) continue;
    const int own = component[i];
    int size = 0;
    Complex sum{0, 0};
    for (int j = 0; j < count; ++j) {
      if (component[j] != own || exact.exact[j]) continue;
      ++size;
      sum = sum + centre[j];
    }
    if (size == 1 && search == ExactSearch::kClusters) continue;
    const Complex c{sum.re / size, sum.im / size};
    long double reach = radius[i];
    for (int j = 0; j < count; ++j) {
      if (component[j] != own || exact.exact[j]) continue;
      const long double far = Modulus(centre[j] - c);
      if (far > reach) reach = far;
    }
    const NearbyRoot near = NearbyExactRoot(Q, c, reach, size);
    for (int left = near.multiplicity; left > 0; --left) {
      int nearest = -1;
      long double best = std::numeric_limits<long double>::infinity();
      for (int j = 0; j < count; ++j) {
        if (component[j] != own || exact.exact[j] || candidate[j]) continue;
        const long double d = Modulus(centre[j] - near.value);
        if (d < best) best = d, nearest = j;
      }
      if (nearest < 0) break;
      centre[nearest] = near.value;
      candidate[nearest] = true;
      found = true;
    }
  }

  int size[kMaxDegree] = {};
  for (int i = 0; i < count; ++i) ++size[component[i]];
  for (int i = 0; i < count; ++i) {
    // A zero part is written +0: the engine's -0 is the same point.
    out[i].re = centre[i].re + 0.0L;
    out[i].im = centre[i].im + 0.0L;
    out[i].radius = radius[i];
    out[i].multiplicity = size[component[i]];
  }
  return found;
}

}  // namespace

void CertifyRoots(const Polynomial& P, const Complex* z, const bool* tryExact, int count,
                  int sweeps, ExactSearch search, ProvenRoot* out) {
  bool candidate[kMaxDegree];
  for (int i = 0; i < count; ++i) candidate[i] = tryExact[i];
  if (!CertifyPass(P, z, candidate, count, sweeps, search, out)) return;
  // Each pass may find one exact root per component; the last pass only proves.
  for (int pass = 1; pass < kSearchPasses; ++pass) {
    Complex again[kMaxDegree];
    for (int i = 0; i < count; ++i) again[i] = {out[i].re, out[i].im};
    const ExactSearch next = pass + 1 < kSearchPasses ? search : ExactSearch::kNone;
    if (!CertifyPass(P, again, candidate, count, sweeps, next, out)) return;
  }
}

}  // namespace tornal
