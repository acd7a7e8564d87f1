// A lone disc across the real axis moves onto it; one that is not alone, or whose mirror
// image meets another disc, stays.
#include "certify/real_axis_discs.h"

#include <gtest/gtest.h>

#include "tests/hand_built_discs.h"

namespace tornal {
namespace {

TEST(RealAxisDiscsTest, MovesLoneDiscsOntoTheAxis) {
  struct Case {
    const char* name;
    DiscSet discs;
    bool moved;  // the first disc, onto {re, 0}
  };
  const Case cases[] = {
      {"lone across the axis", HandBuiltDiscs({{{1, 0.1L}, 0.5L}, {{5, 0}, 0.5L}}), true},
      {"lone, the axis just inside", HandBuiltDiscs({{{1, -0.5L}, 0.5L}}), true},
      {"clear of the axis", HandBuiltDiscs({{{1, 1}, 0.5L}}), false},
      {"on the axis already", HandBuiltDiscs({{{1, 0}, 0.5L}}), false},
      // The mirror image meets the disc below: the root might be the other's conjugate.
      {"mirror meets another", HandBuiltDiscs({{{0, 0.1L}, 0.5L}, {{0, -0.8L}, 0.3L}}), false},
      {"overlapping another", HandBuiltDiscs({{{0, 0.1L}, 0.5L}, {{0.5L, 0}, 0.3L}}), false},
      {"exact", HandBuiltDiscs({{{1, 0.1L}, 0.5L, true}}), false},
  };
  for (const Case& c : cases) {
    DiscSet discs = c.discs;
    EXPECT_EQ(MoveOntoRealAxis(discs), c.moved) << c.name;
    const Complex expected = c.moved ? Complex{c.discs.centre[0].re, 0} : c.discs.centre[0];
    EXPECT_EQ(discs.centre[0].re, expected.re) << c.name;
    EXPECT_EQ(discs.centre[0].im, expected.im) << c.name;
    EXPECT_EQ(discs.radius[0], c.discs.radius[0]) << c.name;
  }
}

}  // namespace
}  // namespace tornal
