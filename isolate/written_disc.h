// A root as the isolation writes it: a disc whose centre and radius are exact decimals, proven
// to hold the root.
#ifndef TORNAL_ISOLATE_WRITTEN_DISC_H_
#define TORNAL_ISOLATE_WRITTEN_DISC_H_

#include "isolate/decimal.h"
#include "isolate/flint_values.h"

namespace tornal {

// The closed disc about re + im·i of radius `radius`.
struct WrittenDisc {
  Decimal re;
  Decimal im;
  Decimal radius;
};

// A root of the isolation's answer as it is written: its disc in exact decimals.
struct DecimalRoot {
  WrittenDisc disc;
  int multiplicity;
  bool real;  // im is exactly 0
};

// A disc about the ball's midpoint, each part rounded to at least `significant` digits, that
// holds the whole ball; a part whose ball holds 0 is written 0. Its bounds are computed at
// prec bits. Requires: significant >= 1.
WrittenDisc WriteBall(const acb_t ball, slong significant, slong prec);

// The mirror image of the disc in the real axis.
WrittenDisc Conjugate(const WrittenDisc& disc);

// radius <= relative·|z| for every z in the disc, proven: radius <= relative·(|centre| − radius).
bool NarrowEnough(const WrittenDisc& disc, const Decimal& relative, slong prec);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_WRITTEN_DISC_H_
