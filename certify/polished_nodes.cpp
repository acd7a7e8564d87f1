// Coinciding approximations have no Weierstrass correction and no Aberth correction; they are
// spread on the circle of the radius Pellet's test gives the cluster (the disc its roots are
// in), from where the iteration can tell them apart if the rounding allows.
#include "certify/polished_nodes.h"

#include <cmath>
#include <limits>

#include "certify/disc_components.h"
#include "certify/pellet_test.h"
#include "certify/polish_roots.h"
#include "certify/rounding_bounds.h"
#include "certify/weierstrass_bounds.h"
#include "common/math_constants.h"

namespace tornal {
namespace {

// Where Pellet's test finds no disc for coinciding approximations, they are spread this far
// (relative).
constexpr long double kFallbackSpread = 0x1p-32L;
// Sweeps from the spread points: they start as far out as the fallback's starts.
constexpr int kSpreadSweeps = 200;

// Returns whether there were any coinciding values.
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

}  // namespace

PolishedNodes PolishNodes(const Polynomial& Q, const Complex* z, const bool* exact, int count,
                          int sweeps) {
  PolishedNodes nodes;
  nodes.count = 0;
  nodes.widest = 0;
  for (int i = 0; i < count; ++i) {
    if (!exact[i]) nodes.index[nodes.count++] = i;
  }
  const int n = nodes.count;
  if (n == 0) return nodes;
  for (int k = 0; k < n; ++k) nodes.value[k] = z[nodes.index[k]];
  const bool none[kMaxDegree] = {};
  PolishRoots(Q, nodes.value, none, n, sweeps);
  // The bounds' differences tell whether any values may coincide.
  if (WeierstrassBounds(Q, nodes.value, n, nodes.w, nodes.nearest) &&
      SpreadCoinciding(Q, nodes.value, n)) {
    PolishRoots(Q, nodes.value, none, n, kSpreadSweeps);
    WeierstrassBounds(Q, nodes.value, n, nodes.w, nodes.nearest);
  }
  for (int k = 0; k < n; ++k) {
    if (nodes.w[k] > nodes.widest) nodes.widest = nodes.w[k];
  }
  return nodes;
}

}  // namespace tornal
