// Exact roots are proven in integers with their multiplicity, and refused wherever the proof
// does not go through.
#include "certify/exact_root_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/polynomial_of.h"

namespace tornal {
namespace {

struct Case {
  const char* name;
  std::vector<long double> coefficients;  // highest power first
  std::vector<Complex> z;                 // one candidate per root
  std::vector<bool> exact;                // which of z are proven exact
  long double radius;                     // of every root proven; 0 for the others
  int restDegree;
};

TEST(ExactRootCheckTest, ProvesOrRefuses) {
  const long double third = 1.0L / 3;
  const Case cases[] = {
      // Proven: integer, dyadic and Gaussian values at radius 0, a third at its half-ulp.
      {"double integer", {1, -4, 4}, {{2, 0}, {2, 0}}, {true, true}, 0, 0},
      {"dyadic", {4, -1}, {{0.25L, 0}}, {true}, 0, 0},
      {"third", {3, -1}, {{third, 0}}, {true}, 0x1p-66L, 0},
      {"Gaussian pair", {1, -2, 5}, {{1, 2}, {1, -2}}, {true, true}, 0, 0},
      {"zeros and a scaled equation",
       {0.5L, -0.25L, 0, 0},
       {{0, 0}, {0, 0}, {0.5L, 0}},
       {true, true, true},
       0,
       0},
      // One of two: the root is divided out, the value beside it is not a root.
      {"a root beside a non-root", {1, -4, 3}, {{1, 0}, {2.9L, 0}}, {true, false}, 0, 1},
      // Refused: a value that is no root, a count that is not the multiplicity, coefficients
      // too far apart to be integers of 63 bits.
      {"no root", {1, -4, 4}, {{2, 0}, {3, 0}}, {false, false}, 0, 2},
      {"triple root listed twice",
       {1, -6, 12, -8},
       {{2, 0}, {2, 0}, {2.5L, 0}},
       {false, false, false},
       0,
       3},
      {"coefficients 70 bits apart",
       {1, -1, 0x1p-70L},
       {{1, 0}, {0x1p-70L, 0}},
       {false, false},
       0,
       2},
  };
  for (const Case& c : cases) {
    const Polynomial P = PolynomialOf(c.coefficients);
    const int n = static_cast<int>(c.z.size());
    bool candidate[kMaxDegree];
    for (int i = 0; i < n; ++i) candidate[i] = true;
    const ExactRoots e = ExactRootCheck(P, c.z.data(), candidate, n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(e.exact[i], c.exact[i]) << c.name << " " << i;
      EXPECT_EQ(e.radius[i], c.exact[i] ? c.radius : 0) << c.name << " " << i;
    }
    EXPECT_EQ(e.Rest(P).degree, c.restDegree) << c.name;
  }
}

TEST(ExactRootCheckTest, FindsARootNearACluster) {
  // (3x − 1)³(x + 2): the third's multiplicity from a value 1e-6 off.
  const Polynomial P = PolynomialOf({27, 27, -45, 17, -2});
  const NearbyRoot near = NearbyExactRoot(P, {0.333334L, 1e-7L}, 1e-5L, 4);
  EXPECT_EQ(near.multiplicity, 3);
  EXPECT_EQ(near.value.re, 1.0L / 3);
  EXPECT_EQ(near.value.im, 0);
  EXPECT_EQ(NearbyExactRoot(P, {0.4L, 0}, 1e-5L, 4).multiplicity, 0);
}

}  // namespace
}  // namespace tornal
