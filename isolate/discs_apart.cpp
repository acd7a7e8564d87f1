// A sweep along the real axis: discs sorted by the left end of their shadow on it, each
// compared only with those whose shadow starts before its own ends, since discs with disjoint
// shadows are disjoint. The ends are Arb's outward bounds, so no pair that could meet is
// skipped. Called by IsolateRoots on every set of discs it is about to return.
#include "isolate/discs_apart.h"

#include <algorithm>
#include <numeric>

namespace tornal {
namespace {

struct Shadow {
  Arf left;   // at most re − radius
  Arf right;  // at least re + radius
};

void CastShadow(Shadow& out, const WrittenDisc& disc, slong prec) {
  Arb centre;
  Arb radius;
  Arb end;
  DecimalToArb(centre.get(), disc.re, prec);
  DecimalToArb(radius.get(), disc.radius, prec);
  arb_sub(end.get(), centre.get(), radius.get(), prec);
  arb_get_lbound_arf(out.left.get(), end.get(), prec);
  arb_add(end.get(), centre.get(), radius.get(), prec);
  arb_get_ubound_arf(out.right.get(), end.get(), prec);
}

// |a − b| > ra + rb, the differences of the centres taken exactly so that close centres keep
// their relative accuracy.
bool PairApart(const WrittenDisc& a, const WrittenDisc& b, slong prec) {
  Arb alongRe;
  Arb alongIm;
  Arb radii;
  Arb other;
  DecimalToArb(alongRe.get(), Difference(a.re, b.re), prec);
  DecimalToArb(alongIm.get(), Difference(a.im, b.im), prec);
  arb_hypot(alongRe.get(), alongRe.get(), alongIm.get(), prec);
  DecimalToArb(radii.get(), a.radius, prec);
  DecimalToArb(other.get(), b.radius, prec);
  arb_add(radii.get(), radii.get(), other.get(), prec);
  return arb_gt(alongRe.get(), radii.get()) != 0;
}

}  // namespace

bool DiscsApart(const std::vector<DecimalRoot>& roots, slong prec) {
  const size_t count = roots.size();
  std::vector<Shadow> shadows(count);
  for (size_t i = 0; i < count; ++i) CastShadow(shadows[i], roots[i].disc, prec);
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&shadows](size_t a, size_t b) {
    return arf_cmp(shadows[a].left.get(), shadows[b].left.get()) < 0;
  });
  for (size_t i = 0; i < count; ++i) {
    const Shadow& own = shadows[order[i]];
    for (size_t j = i + 1; j < count && arf_cmp(shadows[order[j]].left.get(), own.right.get()) <= 0;
         ++j) {
      if (!PairApart(roots[order[i]].disc, roots[order[j]].disc, prec)) return false;
    }
  }
  return true;
}

}  // namespace tornal
