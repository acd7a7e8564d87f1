// Two discs whose shadows on the real axis, each widened by an ulp at both ends to hold the
// exact re ± r, do not meet are apart; only the others are compared.
#include "high_degree/disc_groups.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "high_degree/bounded_evaluation.h"

namespace tornal {
namespace {

int Root(std::vector<int>& parent, int i) {
  while (parent[i] != i) {
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}

}  // namespace

bool DiscsApart(const Disc& a, const Disc& b) {
  const long double reach = (a.radius + b.radius) * (1 + 0x1p-62L);
  if (!std::isfinite(reach)) return false;
  return ModulusBelow(a.centre - b.centre) * (1 - 0x1p-62L) > reach;
}

std::vector<int> ComponentSizes(const std::vector<Disc>& discs) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const int n = static_cast<int>(discs.size());
  std::vector<long double> left(n);
  std::vector<long double> right(n);
  for (int i = 0; i < n; ++i) {
    left[i] = std::nextafter(discs[i].centre.re - discs[i].radius, -inf);
    right[i] = std::nextafter(discs[i].centre.re + discs[i].radius, inf);
  }
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return left[a] < left[b]; });
  std::vector<int> parent(n);
  std::iota(parent.begin(), parent.end(), 0);
  for (int at = 0; at < n; ++at) {
    const int i = order[at];
    for (int next = at + 1; next < n && left[order[next]] <= right[i]; ++next) {
      const int j = order[next];
      if (!DiscsApart(discs[i], discs[j])) parent[Root(parent, i)] = Root(parent, j);
    }
  }
  std::vector<int> size(n, 0);
  for (int i = 0; i < n; ++i) ++size[Root(parent, i)];
  std::vector<int> sizes(n);
  for (int i = 0; i < n; ++i) sizes[i] = size[Root(parent, i)];
  return sizes;
}

}  // namespace tornal
