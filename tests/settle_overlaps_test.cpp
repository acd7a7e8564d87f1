// Pairs the rounding cannot decide are enlarged until they meet; decided pairs are left alone.
#include "certify/settle_overlaps.h"

#include <gtest/gtest.h>

#include "certify/disc_components.h"
#include "tests/hand_built_discs.h"

namespace tornal {
namespace {

TEST(SettleOverlapsTest, EnlargesOnlyTheOpenPairs) {
  struct Case {
    const char* name;
    Complex other;  // the centre of the second disc; both have radius 1, the first is at 0
    bool enlarged;
  };
  const Case cases[] = {
      // Touching: neither proven apart nor proven to meet.
      {"touching", {2, 0}, true},
      {"touching off the axis", {1.2L, 1.6L}, true},
      {"apart", {2.001L, 0}, false},
      {"overlapping", {1.999L, 0}, false},
  };
  for (const Case& c : cases) {
    DiscSet discs = HandBuiltDiscs({{{0, 0}, 1}, {c.other, 1}});
    SettleOverlaps(discs);
    EXPECT_EQ(discs.radius[0] > 1, c.enlarged) << c.name;
    EXPECT_EQ(discs.radius[1], 1) << c.name;
    if (!c.enlarged) continue;
    // Now they meet, so the two discs are one component of two roots.
    EXPECT_TRUE(DiscsMeet(discs.centre[0], discs.radius[0], discs.centre[1], discs.radius[1]))
        << c.name;
    EXPECT_LT(discs.radius[0], 2.001L) << c.name;
    FindComponents(discs);
    EXPECT_EQ(discs.component[1], 0) << c.name;
  }
}

TEST(SettleOverlapsTest, LoneDiscsCostNothing) {
  // Far from everything: no radius moves, the touching pair beside them is still settled.
  DiscSet discs = HandBuiltDiscs({{{100, 0}, 1}, {{0, 0}, 1}, {{2, 0}, 1}, {{-100, 0}, 1}});
  SettleOverlaps(discs);
  EXPECT_EQ(discs.radius[0], 1);
  EXPECT_GT(discs.radius[1], 1);
  EXPECT_EQ(discs.radius[3], 1);
}

}  // namespace
}  // namespace tornal
