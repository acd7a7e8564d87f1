#include "answer/pair_conjugates.h"

#include <cmath>
#include <limits>

namespace tornal {
namespace {

// How far b is from the conjugate of a, in the maximum norm: enough to pick the nearest.
long double ConjugateDistance(const CertifiedRoot& a, const CertifiedRoot& b) {
  return std::fmax(std::fabs(a.re - b.re), std::fabs(a.im + b.im));
}

// Whether every root off the axis is an upper one followed by its exact conjugate, as the
// proof mostly leaves them: then each pairs with the one after it (the nearest there is, and
// the first looked at) and the order stays as it is.
bool PairedAlready(const CertifiedRoot* roots, int count) {
  for (int i = 0; i < count; ++i) {
    if (roots[i].im == 0) continue;
    if (!(roots[i].im > 0) || i + 1 == count || roots[i + 1].re != roots[i].re ||
        roots[i + 1].im != -roots[i].im) {
      return false;
    }
    ++i;
  }
  return true;
}

}  // namespace

void PutPairsTogether(CertifiedRoot* roots, int count) {
  if (PairedAlready(roots, count)) return;
  CertifiedRoot ordered[kMaxDegree];
  bool placed[kMaxDegree] = {};
  int next = 0;
  for (int i = 0; i < count; ++i) {
    if (placed[i]) continue;
    placed[i] = true;
    const CertifiedRoot& root = roots[i];
    int partner = -1;
    long double nearest = std::numeric_limits<long double>::infinity();
    for (int j = i + 1; root.im != 0 && j < count; ++j) {
      const bool otherSign = (roots[j].im > 0) != (root.im > 0) && roots[j].im != 0;
      if (placed[j] || !otherSign) continue;
      const long double distance = ConjugateDistance(root, roots[j]);
      if (partner < 0 || distance < nearest) {
        partner = j;
        nearest = distance;
      }
      // Nothing is nearer than the exact conjugate, which the proof mostly puts next.
      if (distance == 0) break;
    }
    if (partner < 0) {
      ordered[next++] = root;
      continue;
    }
    placed[partner] = true;
    const bool upperFirst = root.im > 0;
    ordered[next++] = upperFirst ? root : roots[partner];
    ordered[next++] = upperFirst ? roots[partner] : root;
  }
  for (int i = 0; i < count; ++i) roots[i] = ordered[i];
}

}  // namespace tornal
