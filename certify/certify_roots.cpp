// The order of the proof: the exact roots first (proven in integers, divided out); the others
// polished and enclosed on what is left of the equation, by the Gerschgorin discs of their
// Weierstrass corrections (WeierstrassBounds: every component of k discs holds exactly k
// roots); then each component made as small as its proof allows: a cluster by Pellet's test
// about its centre (group by group where it holds several), a lone disc by the scaled
// Gerschgorin discs (IsolatedRadius), a lone disc across the real axis moved onto it. Every
// replacement disc is proven apart from all the others, so the count of every component
// stays proven; the discs of a conjugate pair are made exact conjugates of one radius. Where
// a cluster or (in the fallback) any disc holds an exact root, the proof is run again with it
// divided out.
#include "certify/certify.h"
#include "certify/conjugate_pairs.h"
#include "certify/disc_set.h"
#include "certify/exact_root_check.h"
#include "certify/polished_nodes.h"
#include "certify/real_axis_discs.h"
#include "certify/search_exact_roots.h"
#include "certify/settle_overlaps.h"
#include "certify/shrink_discs.h"
#include "certify/start_discs.h"

namespace tornal {
namespace {

// Passes of the whole proof while exact roots are being found.
constexpr int kSearchPasses = 4;

void WriteProven(const DiscSet& discs, ProvenRoot* out) {
  int size[kMaxDegree];
  for (int i = 0; i < discs.count; ++i) size[i] = 0;
  for (int i = 0; i < discs.count; ++i) ++size[discs.component[i]];
  for (int i = 0; i < discs.count; ++i) {
    // A zero part is written +0: the engine's -0 is the same point.
    out[i].re = discs.centre[i].re + 0.0L;
    out[i].im = discs.centre[i].im + 0.0L;
    out[i].radius = discs.radius[i];
    out[i].multiplicity = size[discs.component[i]];
  }
}

// One pass of the proof over the values z, candidate[i] marking those to try as exact. With
// `search`, where a component it looks in has an exact root nearby, the discs nearest it (as
// many as its multiplicity) take its value and are marked, and true is returned: the pass is
// to be run again on out's values.
bool CertifyPass(const Polynomial& P, const Complex* z, bool* candidate, int count, int sweeps,
                 ExactSearch search, ProvenRoot* out) {
  const ExactRoots exact = ExactRootCheck(P, z, candidate, count);
  // The other roots are those of the rest, polished and enclosed on it: the same roots
  // without the exact factors, whose rounding noise would only blur them.
  const Polynomial& Q = exact.Rest(P);
  const PolishedNodes nodes = PolishNodes(Q, z, exact.exact, count, sweeps);
  DiscSet discs = StartDiscs(z, exact, nodes, count);
  const bool apart = FindComponents(discs);
  bool moved = ShrinkDiscs(Q, nodes, discs);
  if (MoveOntoRealAxis(discs)) moved = true;
  if (moved) RefreshNearest(discs);
  bool mirror[kMaxDegree];
  MirrorFlags(z, count, mirror);
  const bool mirrored = MirrorPairs(discs, mirror);
  if (mirrored) RefreshNearest(discs);
  // Discs each apart from all the others that since then only narrowed about the same
  // centres (a lone disc's IsolatedRadius is at most its start, n·w·kRoundUp) still are, by
  // the same comparisons with smaller sums: no overlap is open, every disc is a component of
  // its own as it was, and no cluster is there to search.
  const bool unchanged = apart && !moved && !mirrored;
  if (!unchanged) {
    SettleOverlaps(discs);
    FindComponents(discs);
  }
  const bool look =
      search == ExactSearch::kEveryComponent || (search == ExactSearch::kClusters && !unchanged);
  const bool found = look && SearchExactRoots(Q, search, candidate, discs);
  WriteProven(discs, out);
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
