// A written disc holds the whole box of the ball it was written for, wherever the centre's
// rounding moves it, and is narrow enough only when its radius is proven small enough.
#include "isolate/written_disc.h"

#include <gtest/gtest.h>

#include "tests/decimal_of.h"

namespace tornal {
namespace {

void SetPart(arb_t out, const char* midpoint, const char* radius, slong prec) {
  Arb r;
  ASSERT_EQ(arb_set_str(out, midpoint, prec), 0);
  ASSERT_EQ(arb_set_str(r.get(), radius, prec), 0);
  arb_get_mid_arb(out, out);
  arb_add_error(out, r.get());
}

// The corner midpoint + side·radius of one part, exactly.
void Corner(arb_t out, const arb_t part, int side, slong prec) {
  Arf radius;
  arf_set_mag(radius.get(), arb_radref(part));
  arb_set_arf(out, radius.get());
  arb_mul_si(out, out, side, prec);
  arb_add_arf(out, out, arb_midref(part), prec);
}

TEST(WriteBallTest, TheDiscHoldsEveryCornerOfTheBox) {
  struct Case {
    const char* re;
    const char* reRadius;
    const char* im;
    const char* imRadius;
    slong significant;
  };
  const Case cases[] = {
      // Wide balls: the radius is the ball's, not the rounding's.
      {"1", "0.5", "0", "0", 3},
      {"1", "0.5", "2", "0.25", 3},
      // The rounding moves the centre far beyond the ball's radius.
      {"3.14159265358979", "1e-30", "0", "0", 4},
      {"-2.7182818284590452", "1e-25", "1.6180339887498948", "1e-25", 6},
      // Beyond the binary exponent range.
      {"1.2345678901234e4500", "1e4480", "-9.87654321e-9000", "1e-9010", 8},
      // A part whose ball holds 0 is written as 0.
      {"1e-30", "1e-29", "5", "1e-20", 10},
  };
  const slong prec = 256;
  for (const Case& c : cases) {
    Owned<acb_struct, acb_init, acb_clear> ball;
    SetPart(acb_realref(ball.get()), c.re, c.reRadius, prec);
    SetPart(acb_imagref(ball.get()), c.im, c.imRadius, prec);
    const WrittenDisc disc = WriteBall(ball.get(), c.significant, prec);
    Arb centreRe;
    Arb centreIm;
    Arb radius;
    DecimalToArb(centreRe.get(), disc.re, prec);
    DecimalToArb(centreIm.get(), disc.im, prec);
    DecimalToArb(radius.get(), disc.radius, prec);
    if (arb_contains_zero(acb_realref(ball.get()))) {
      EXPECT_TRUE(arb_is_zero(centreRe.get())) << c.re;
    }
    for (const int reSide : {-1, 1}) {
      for (const int imSide : {-1, 1}) {
        Arb alongRe;
        Arb alongIm;
        Corner(alongRe.get(), acb_realref(ball.get()), reSide, prec);
        Corner(alongIm.get(), acb_imagref(ball.get()), imSide, prec);
        arb_sub(alongRe.get(), alongRe.get(), centreRe.get(), prec);
        arb_sub(alongIm.get(), alongIm.get(), centreIm.get(), prec);
        arb_hypot(alongRe.get(), alongRe.get(), alongIm.get(), prec);
        EXPECT_TRUE(arb_le(alongRe.get(), radius.get()))
            << c.re << " " << c.im << ": radius " << DecimalText(disc.radius);
      }
    }
  }
}

TEST(WriteBallTest, ConjugateIsTheMirrorImage) {
  const WrittenDisc disc{DecimalOf("15", -1), DecimalOf("-2", 0), DecimalOf("3", -5)};
  const WrittenDisc mirror = Conjugate(disc);
  EXPECT_EQ(DecimalText(mirror.re), "1.5");
  EXPECT_EQ(DecimalText(mirror.im), "2");
  EXPECT_EQ(DecimalText(mirror.radius), "3e-5");
}

TEST(NarrowEnoughTest, RadiusAgainstTheSmallestModulusInTheDisc) {
  struct Case {
    WrittenDisc disc;
    Decimal relative;
    bool narrow;
  };
  const Case cases[] = {
      // |z| >= 10 − 1 = 9 in the disc: 1 <= 9/9, not 1 <= 9/10.
      {{DecimalOf("10", 0), Decimal(), DecimalOf("1", 0)}, DecimalOf("1111", -4), false},
      {{DecimalOf("10", 0), Decimal(), DecimalOf("1", 0)}, DecimalOf("1112", -4), true},
      // 3-4-5 off the axis.
      {{DecimalOf("3", 0), DecimalOf("-4", 0), DecimalOf("1", -3)}, DecimalOf("2", -4), false},
      {{DecimalOf("3", 0), DecimalOf("-4", 0), DecimalOf("1", -3)}, DecimalOf("3", -4), true},
      // Exact roots, 0 among them.
      {{Decimal(), Decimal(), Decimal()}, DecimalOf("1", -50), true},
      {{DecimalOf("1", 5000), Decimal(), Decimal()}, DecimalOf("1", -10000), true},
      {{DecimalOf("1", 5000), Decimal(), DecimalOf("1", 4990)}, DecimalOf("1", -10), false},
      {{DecimalOf("1", 5000), Decimal(), DecimalOf("1", 4990)}, DecimalOf("11", -11), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NarrowEnough(c.disc, c.relative, 128), c.narrow)
        << DecimalText(c.disc.re) << " " << DecimalText(c.disc.im) << " r "
        << DecimalText(c.disc.radius) << " against " << DecimalText(c.relative);
  }
}

}  // namespace
}  // namespace tornal
