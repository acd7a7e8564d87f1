/*
 * Feeds lists of points through PutPairsTogether and compares the resulting order with the
 * expected one. Each case goes through Paired, which reorders an array of roots in place, and both
 * sides are then turned into text for the comparison.
 */
#include "answer/pair_conjugates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tornal {
namespace {

struct Point {
  long double re, im;
};

// The array holds kMaxDegree roots, so a case must not list more points than that.
std::vector<Point> Paired(const std::vector<Point>& points) {
  CertifiedRoot roots[kMaxDegree];
  for (std::size_t i = 0; i < points.size(); ++i) {
    roots[i] = {points[i].re, points[i].im,       0, 1, RootMethod::kSimultaneous,
                'R',          static_cast<int>(i)};
  }
  PutPairsTogether(roots, static_cast<int>(points.size()));
  std::vector<Point> out;
  for (std::size_t i = 0; i < points.size(); ++i) out.push_back({roots[i].re, roots[i].im});
  return out;
}

std::string Text(const std::vector<Point>& points) {
  std::string text;
  for (const Point& p : points) text += std::to_string(p.re) + "," + std::to_string(p.im) + " ";
  return text;
}

TEST(PairConjugatesTest, PairsStandTogetherPositiveFirst) {
  struct Case {
    const char* name;
    std::vector<Point> in;
    std::vector<Point> out;
  };
  // In the nearest conjugate case, 1 - 0.9999i lies 0.0001 from the conjugate of 1 + i, while
  // 1.001 - 1.0001i lies about 0.001 away.
  const Case cases[] = {
      {"already paired, reals among them",
       {{1, 0}, {0, 2}, {0, -2}, {-1, 0}},
       {{1, 0}, {0, 2}, {0, -2}, {-1, 0}}},
      // The roots of x^4 + c in order of angle.
      {"in order of angle",
       {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}},
       {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}},
      {"the negative one first", {{2, -3}, {5, 0}, {2, 3}}, {{2, 3}, {2, -3}, {5, 0}}},
      // Approximate conjugates: each takes its nearest.
      {"nearest conjugate",
       {{1, 1}, {1.001L, 1}, {1.001L, -1.0001L}, {1, -0.9999L}},
       {{1, 1}, {1, -0.9999L}, {1.001L, 1}, {1.001L, -1.0001L}}},
      {"no partner keeps its place", {{1, 1}, {3, 0}, {2, 1}}, {{1, 1}, {3, 0}, {2, 1}}},
      {"a double pair", {{0, 1}, {0, 1}, {0, -1}, {0, -1}}, {{0, 1}, {0, -1}, {0, 1}, {0, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Text(Paired(c.in)), Text(c.out));
  }
}

}  // namespace
}  // namespace tornal
