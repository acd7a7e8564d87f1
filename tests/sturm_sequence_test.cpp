// The counts of real roots the mirrored iteration's starts rest on: in all, on each side of 0
// and between points; no sequence where roots coincide or nearly do.
#include "simultaneous/sturm_sequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace tornal {
namespace {

// Coefficients lowest power first of the product of (x − r) over the real roots and of
// x² + k² for k = 1 .. pairs.
std::vector<double> WithRoots(const std::vector<double>& real, int pairs) {
  std::vector<double> p = {1};
  auto times = [&p](const std::vector<double>& f) {
    std::vector<double> q(p.size() + f.size() - 1, 0.0);
    for (size_t i = 0; i < p.size(); ++i) {
      for (size_t j = 0; j < f.size(); ++j) q[i + j] += p[i] * f[j];
    }
    p = q;
  };
  for (double r : real) times({-r, 1});
  for (int k = 1; k <= pairs; ++k) times({1.0 * k * k, 0, 1});
  return p;
}

struct Count {
  double to;  // roots in (0, to] and in [−to, 0)
  int positive, negative;
};

struct Case {
  const char* name;
  std::vector<double> coef;
  int real;
  std::vector<Count> between;
};

TEST(SturmSequenceTest, CountsTheRealRoots) {
  const std::vector<Case> cases = {
      {"three real roots and a pair", WithRoots({1, 2, -3}, 1), 3, {{1.5, 1, 0}, {10, 2, 1}}},
      {"no real root", WithRoots({}, 2), 0, {{5, 0, 0}}},
      {"eight real roots", WithRoots({1, 2, -3, 4, -5, 6, 7, 8}, 0), 8, {{4.5, 3, 1}}},
      {"roots of three magnitudes", WithRoots({1e-5, -1, 1e5}, 1), 3, {{1e-3, 1, 0}, {2, 1, 1}}},
      {"close but distinct roots", WithRoots({1, 1.001, 1.002}, 0), 3, {{1.0015, 2, 0}}},
      {"a linear equation", {3, 2}, 1, {{1, 0, 0}, {2, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int degree = static_cast<int>(c.coef.size()) - 1;
    const SturmSequence sturm(c.coef.data(), degree);
    ASSERT_TRUE(sturm.formed());
    const SignChanges infinity = sturm.ChangesAtInfinity();
    EXPECT_EQ(infinity.atNegative - infinity.at, c.real);
    const SignChanges zero = sturm.ChangesAt(0);
    for (const Count& count : c.between) {
      const SignChanges at = sturm.ChangesAt(count.to);
      EXPECT_EQ(zero.at - at.at, count.positive) << count.to;
      EXPECT_EQ(at.atNegative - zero.atNegative, count.negative) << count.to;
    }
  }
}

// Also where a remainder falls more than one degree, as x^5 + 1's does.
TEST(SturmSequenceTest, NotFormedWhereRootsCoincideOrNearlySo) {
  const std::vector<std::vector<double>> equations = {
      WithRoots({1, 1, -2}, 0),
      WithRoots({3, 3, 3, 1}, 1),
      WithRoots({1, 1 + 1e-12, 5}, 0),
      {1, 0, 0, 0, 0, 1},
  };
  for (const std::vector<double>& coef : equations) {
    const SturmSequence sturm(coef.data(), static_cast<int>(coef.size()) - 1);
    EXPECT_FALSE(sturm.formed());
  }
}

}  // namespace
}  // namespace tornal
