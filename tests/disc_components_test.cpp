// Discs are joined into components by chains of overlaps, decided on the safe side.
#include "certify/disc_components.h"

#include <gtest/gtest.h>

namespace tornal {
namespace {

TEST(DiscComponentsTest, ApartAndMeet) {
  // Touching discs are neither proven apart nor, with rounding, proven to meet.
  EXPECT_FALSE(DiscsApart({0, 0}, 1, {2, 0}, 1));
  EXPECT_TRUE(DiscsApart({0, 0}, 1, {2.001L, 0}, 1));
  EXPECT_TRUE(DiscsMeet({0, 0}, 1, {1.999L, 0}, 1));
  EXPECT_FALSE(DiscsMeet({0, 0}, 1, {2, 0}, 1));
  // The same centre meets at radius 0; tiny and huge distances keep their scale.
  EXPECT_TRUE(DiscsMeet({1, 2}, 0, {1, 2}, 0));
  EXPECT_TRUE(DiscsApart({0, 0x1p-16000L}, 0x1p-16003L, {0, 0}, 0x1p-16003L));
  EXPECT_TRUE(DiscsApart({0x1p16000L, 0}, 0x1p15998L, {-0x1p16000L, 0}, 0x1p15998L));
}

TEST(DiscComponentsTest, ChainsJoin) {
  // 0 meets 1, 1 meets 2, 3 stands alone: components {0, 1, 2} and {3}.
  const Complex centre[] = {{0, 0}, {1, 0}, {2, 0}, {10, 0}};
  const long double radius[] = {0.6L, 0.6L, 0.6L, 0.6L};
  long double nearest[4];
  NearestDistances(centre, 4, nearest);
  EXPECT_LE(nearest[3], 8);
  EXPECT_GT(nearest[3], 7.99L);
  int component[4];
  DiscComponents(centre, radius, nearest, 4, component);
  EXPECT_EQ(component[0], 0);
  EXPECT_EQ(component[1], 0);
  EXPECT_EQ(component[2], 0);
  EXPECT_EQ(component[3], 3);
}

}  // namespace
}  // namespace tornal
