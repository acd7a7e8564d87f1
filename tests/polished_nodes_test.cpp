// The nodes are the approximations not proven exact, polished on the rest of the equation;
// their start discs hold the roots and the exact ones keep their proven radii.
#include "certify/polished_nodes.h"

#include <gtest/gtest.h>

#include "certify/rounding_bounds.h"
#include "certify/start_discs.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

TEST(PolishedNodesTest, SkipsExactAndSpreadsCoinciding) {
  // The rest (x − 1)(x − 2) of an equation whose root 5 is proven; the other two start at
  // the same point and must still be told apart.
  const Polynomial Q = PolynomialOf({1, -3, 2});
  const Complex z[] = {{5, 0}, {1.5L, 0}, {1.5L, 0}};
  ExactRoots exact{};
  exact.exact[0] = true;
  const PolishedNodes nodes = PolishNodes(Q, z, exact.exact, 3, 200);
  ASSERT_EQ(nodes.count, 2);
  EXPECT_EQ(nodes.index[0], 1);
  EXPECT_EQ(nodes.index[1], 2);
  const long double low = nodes.value[0].re < nodes.value[1].re ? 0 : 1;
  EXPECT_NEAR(nodes.value[static_cast<int>(low)].re, 1, 1e-15L);
  EXPECT_NEAR(nodes.value[1 - static_cast<int>(low)].re, 2, 1e-15L);
  EXPECT_GE(nodes.widest, nodes.w[0]);
  EXPECT_GE(nodes.widest, nodes.w[1]);

  const DiscSet discs = StartDiscs(z, exact, nodes, 3);
  EXPECT_EQ(discs.centre[0].re, 5);
  EXPECT_EQ(discs.radius[0], 0);
  EXPECT_TRUE(discs.exact[0]);
  for (int k = 0; k < 2; ++k) {
    const int i = nodes.index[k];
    EXPECT_EQ(discs.radius[i], 2 * nodes.w[k] * kRoundUp) << k;
    EXPECT_FALSE(discs.exact[i]) << k;
  }
  // The nearest distance of the exact root's disc is to the node at 2.
  EXPECT_NEAR(discs.nearest[0], 3, 1e-12L);
}

}  // namespace
}  // namespace tornal
