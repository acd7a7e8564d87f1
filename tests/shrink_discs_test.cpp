// Clusters shrink to Pellet's discs, group by group where they hold several; lone discs to
// their isolated radius; every new disc still holds its roots and stays apart from the others.
#include "certify/shrink_discs.h"

#include <gtest/gtest.h>

#include "certify/disc_components.h"
#include "certify/start_discs.h"
#include "certify/rounding_bounds.h"
#include "tests/hand_built_discs.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

bool Holds(const DiscSet& discs, int i, Complex root) {
  return Modulus(discs.centre[i] - root) <= discs.radius[i];
}

TEST(ShrinkDiscsTest, ClusterAndLoneDisc) {
  // (x − 1)²(x − 3), from approximations a little off.
  const Polynomial Q = PolynomialOf({1, -5, 7, -3});
  const Complex z[] = {{1.001L, 0}, {0.999L, 0.0001L}, {3.01L, 0}};
  const bool exact[3] = {};
  const PolishedNodes nodes = PolishNodes(Q, z, exact, 3, 200);
  DiscSet discs = StartDiscs(z, ExactRoots{}, nodes, 3);
  FindComponents(discs);
  const DiscSet before = discs;
  ASSERT_EQ(discs.component[1], 0);
  ASSERT_EQ(discs.component[2], 2);
  EXPECT_TRUE(ShrinkDiscs(Q, nodes, discs));
  // The cluster shares one disc about the double root.
  EXPECT_EQ(discs.centre[0].re, discs.centre[1].re);
  EXPECT_EQ(discs.radius[0], discs.radius[1]);
  EXPECT_TRUE(Holds(discs, 0, {1, 0}));
  EXPECT_LE(discs.radius[0], before.radius[0]);
  // The lone disc keeps its centre and gets far smaller.
  EXPECT_EQ(discs.centre[2].re, before.centre[2].re);
  EXPECT_TRUE(Holds(discs, 2, {3, 0}));
  EXPECT_LT(discs.radius[2], before.radius[2] / 2);
  EXPECT_TRUE(DiscsApart(discs.centre[0], discs.radius[0], discs.centre[2], discs.radius[2]));
}

TEST(ShrinkDiscsTest, GroupsOfACluster) {
  // (x − 1)³(x − 1.5) in one wide component: a triple root beside a simple one.
  const Polynomial Q = PolynomialOf({1, -4.5L, 7.5L, -5.5L, 1.5L});
  const DiscSet wide = HandBuiltDiscs({{{1 + 1e-7L, 0}, 1},
                                       {{1 - 1e-7L, 1e-7L}, 1},
                                       {{1 - 1e-7L, -1e-7L}, 1},
                                       {{1.5L + 1e-9L, 0}, 1}});
  ASSERT_EQ(wide.component[3], 0);
  DiscSet discs = wide;
  ASSERT_TRUE(EncloseGroups(Q, 0, 0.1L, discs));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Holds(discs, i, {1, 0})) << i;
    EXPECT_LT(discs.radius[i], 0.1L) << i;
    EXPECT_EQ(discs.radius[i], discs.radius[0]) << i;
  }
  EXPECT_TRUE(Holds(discs, 3, {1.5L, 0}));
  EXPECT_TRUE(DiscsApart(discs.centre[0], discs.radius[0], discs.centre[3], discs.radius[3]));
  // A link that joins all four makes one group: nothing to split, nothing changed.
  discs = wide;
  EXPECT_FALSE(EncloseGroups(Q, 0, 10, discs));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(discs.radius[i], 1) << i;
  // A disc outside the cluster in the way of a group's disc: refused.
  discs = HandBuiltDiscs({{{1 + 1e-7L, 0}, 1},
                          {{1 - 1e-7L, 1e-7L}, 1},
                          {{1 - 1e-7L, -1e-7L}, 1},
                          {{1.5L + 1e-9L, 0}, 1},
                          {{1.5L, 0}, 1e-3L, true}});
  EXPECT_FALSE(EncloseGroups(Q, 0, 0.1L, discs));
}

}  // namespace
}  // namespace tornal
