// Written discs apart only where proven: tangent discs, a disc inside another, and discs far
// along the axis but close in shadow order.
#include "isolate/discs_apart.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/decimal_of.h"

namespace tornal {
namespace {

struct Disc {
  const char* re;
  slong reExponent;
  const char* im;
  slong imExponent;
  const char* radius;
  slong radiusExponent;
};

std::vector<DecimalRoot> RootsOf(const std::vector<Disc>& discs) {
  std::vector<DecimalRoot> roots;
  for (const Disc& d : discs) {
    roots.push_back(
        DecimalRoot{WrittenDisc{DecimalOf(d.re, d.reExponent), DecimalOf(d.im, d.imExponent),
                                DecimalOf(d.radius, d.radiusExponent)},
                    1, d.im[0] == '0'});
  }
  return roots;
}

TEST(DiscsApartTest, ProvenOnlyWhereTheGapIsPositive) {
  struct Case {
    const char* name;
    std::vector<Disc> discs;
    bool apart;
  };
  const Case cases[] = {
      {"one disc", {{"1", 0, "0", 0, "5", 0}}, true},
      {"exact points",
       {{"1", 0, "0", 0, "0", 0}, {"1000000000000000000000000000001", -30, "0", 0, "0", 0}},
       true},
      {"the same exact point twice", {{"1", -1, "0", 0, "0", 0}, {"1", -1, "0", 0, "0", 0}}, false},
      {"tangent on the axis", {{"0", 0, "0", 0, "1", 0}, {"2", 0, "0", 0, "1", 0}}, false},
      {"a hair apart on the axis",
       {{"0", 0, "0", 0, "1", 0}, {"20000000000000000000000000000000000001", -37, "0", 0, "1", 0}},
       true},
      // 3-4-5: the centres 5 apart, radii summing to 5 or to a hair less.
      {"tangent off the axis", {{"0", 0, "0", 0, "2", 0}, {"3", 0, "4", 0, "3", 0}}, false},
      {"a hair apart off the axis",
       {{"0", 0, "0", 0, "2", 0}, {"3", 0, "4", 0, "299999999999999999999", -20}},
       true},
      {"a small disc inside a large one",
       {{"0", 0, "0", 0, "10", 0}, {"1", 0, "1", 0, "1", -3}},
       false},
      // A conjugate pair whose discs reach across the axis.
      {"a pair meeting on the axis",
       {{"5", 0, "1", -3, "1", -3}, {"5", 0, "-1", -3, "1", -3}},
       false},
      {"a pair apart", {{"5", 0, "1", -3, "9", -4}, {"5", 0, "-1", -3, "9", -4}}, true},
      // The first disc's shadow spans the others; the overlap is with the last one in order.
      {"overlap after a wide shadow",
       {{"0", 0, "0", 0, "100", 0}, {"50", 0, "200", 0, "1", 0}, {"99", 0, "0", 0, "2", 0}},
       false},
      {"wide shadow, no overlap",
       {{"0", 0, "0", 0, "100", 0}, {"50", 0, "200", 0, "1", 0}, {"-50", 0, "-200", 0, "1", 0}},
       true},
      {"far beyond any binary exponent",
       {{"1", 5000, "0", 0, "1", 4990}, {"100000000001", 4989, "0", 0, "1", 4990}},
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DiscsApart(RootsOf(c.discs), 128), c.apart) << c.name;
  }
}

}  // namespace
}  // namespace tornal
