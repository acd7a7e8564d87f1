// Every point of the box [a ± r] + [b ± s]·i lies within (|A − a| + r, |B − b| + s) of the
// written centre A + B·i in each part, so the written radius is the hypotenuse of those two,
// each computed as an upper bound (Arb's ball bounds, arf additions rounded up) and the
// result rounded up again by DecimalAbove. Used by IsolateRoots for every inexact root.
#include "isolate/written_disc.h"

namespace tornal {
namespace {

// An upper bound on |written − midpoint| + radius for one part of the ball.
void PartDistance(arf_t out, const Decimal& written, const arb_t part, slong prec) {
  Arb offset;
  Arf radius;
  DecimalToArb(offset.get(), written, prec);
  arb_sub_arf(offset.get(), offset.get(), arb_midref(part), prec);
  arb_get_abs_ubound_arf(out, offset.get(), prec);
  arf_set_mag(radius.get(), arb_radref(part));
  arf_add(out, out, radius.get(), prec, ARF_RND_UP);
}

// |z| for every z in x + y·i, bounded above; the plain part when the other is 0.
void HypotenuseAbove(arf_t out, const arf_t x, const arf_t y, slong prec) {
  if (arf_is_zero(y) || arf_is_zero(x)) {
    arf_add(out, x, y, prec, ARF_RND_UP);
    return;
  }
  Arb a;
  Arb b;
  arb_set_arf(a.get(), x);
  arb_set_arf(b.get(), y);
  arb_hypot(a.get(), a.get(), b.get(), prec);
  arb_get_ubound_arf(out, a.get(), prec);
}

// The part's midpoint to `significant` digits, or 0 where the ball holds 0: a root on an axis
// comes out on it, for at most twice that part's radius.
Decimal WritePart(const arb_t part, slong significant) {
  if (arb_contains_zero(part)) return Decimal();
  return NearestDecimal(arb_midref(part), significant);
}

}  // namespace

WrittenDisc WriteBall(const acb_t ball, slong significant, slong prec) {
  WrittenDisc disc;
  disc.re = WritePart(acb_realref(ball), significant);
  disc.im = WritePart(acb_imagref(ball), significant);
  Arf alongRe;
  Arf alongIm;
  Arf bound;
  PartDistance(alongRe.get(), disc.re, acb_realref(ball), prec);
  PartDistance(alongIm.get(), disc.im, acb_imagref(ball), prec);
  HypotenuseAbove(bound.get(), alongRe.get(), alongIm.get(), prec);
  disc.radius = DecimalAbove(bound.get());
  return disc;
}

WrittenDisc Conjugate(const WrittenDisc& disc) {
  return WrittenDisc{disc.re, Negated(disc.im), disc.radius};
}

bool NarrowEnough(const WrittenDisc& disc, const Decimal& relative, slong prec) {
  Arb re;
  Arb im;
  Arb radius;
  Arb allowed;
  DecimalToArb(re.get(), disc.re, prec);
  DecimalToArb(im.get(), disc.im, prec);
  DecimalToArb(radius.get(), disc.radius, prec);
  DecimalToArb(allowed.get(), relative, prec);
  // |z| >= |centre| − radius for every z in the disc (the triangle inequality).
  arb_hypot(re.get(), re.get(), im.get(), prec);
  arb_sub(re.get(), re.get(), radius.get(), prec);
  arb_mul(allowed.get(), allowed.get(), re.get(), prec);
  return arb_le(radius.get(), allowed.get()) != 0;
}

}  // namespace tornal
