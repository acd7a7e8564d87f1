// The search finds exact roots near the components it looks in, and hands their value to as
// many of the nearest discs as the root's multiplicity.
#include "certify/search_exact_roots.h"

#include <gtest/gtest.h>

#include "tests/hand_built_discs.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

TEST(SearchExactRootsTest, NearestDiscsTakeTheRoot) {
  // (3x − 1)²(x + 2): a cluster about a third, a lone disc about −2.
  const Polynomial Q = PolynomialOf({9, 12, -11, 2});
  const long double third = 1.0L / 3;
  struct Case {
    const char* name;
    ExactSearch search;
    bool marked[3];  // before
    bool taken[3];   // the disc took the exact value
  };
  const Case cases[] = {
      {"clusters only", ExactSearch::kClusters, {}, {true, true, false}},
      {"every component", ExactSearch::kEveryComponent, {}, {true, true, true}},
      // A disc already marked keeps its value; the root goes to the unmarked one.
      {"one marked", ExactSearch::kClusters, {true, false, false}, {false, true, false}},
  };
  for (const Case& c : cases) {
    DiscSet discs = HandBuiltDiscs({{{third + 1e-9L, 1e-9L}, 1e-6L},
                                    {{third - 1e-9L, -1e-9L}, 1e-6L},
                                    {{-2.000001L, 0}, 1e-5L}});
    ASSERT_EQ(discs.component[1], 0) << c.name;
    const DiscSet before = discs;
    bool candidate[3];
    for (int i = 0; i < 3; ++i) candidate[i] = c.marked[i];
    const bool any = c.taken[0] || c.taken[1] || c.taken[2];
    EXPECT_EQ(SearchExactRoots(Q, c.search, candidate, discs), any) << c.name;
    const Complex root[] = {{third, 0}, {third, 0}, {-2, 0}};
    for (int i = 0; i < 3; ++i) {
      const Complex expected = c.taken[i] ? root[i] : before.centre[i];
      EXPECT_EQ(discs.centre[i].re, expected.re) << c.name << " " << i;
      EXPECT_EQ(discs.centre[i].im, expected.im) << c.name << " " << i;
      EXPECT_EQ(candidate[i], c.marked[i] || c.taken[i]) << c.name << " " << i;
    }
  }
}

TEST(SearchExactRootsTest, NoRootNoChange) {
  // x² − 2: the discs about ±√2 find no fraction that is a root.
  const Polynomial Q = PolynomialOf({1, 0, -2});
  DiscSet discs = HandBuiltDiscs({{{1.41421356L, 0}, 1e-6L}, {{-1.41421356L, 0}, 1e-6L}});
  bool candidate[2] = {};
  EXPECT_FALSE(SearchExactRoots(Q, ExactSearch::kEveryComponent, candidate, discs));
  EXPECT_FALSE(candidate[0] || candidate[1]);
  EXPECT_EQ(discs.centre[0].re, 1.41421356L);
}

}  // namespace
}  // namespace tornal
