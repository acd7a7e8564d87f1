// Counts the solves that fail (the program's apology line) on large seeded sets, for the limits
// the README states: random-mode equations of degree 21 to 30 at both efforts, and products of
// x - d with two-decimal d in -5..5 at three bands of degree, effort 1. Each equation goes
// through the answer the program gives, scaling included. Usage: failure_rates [COUNT] (random equations per effort,
// default 20000; each band of products gets a quarter as many). Takes about 20 seconds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "answer/answer.h"
#include "equation_sets/equation_sets.h"

namespace tornal {
namespace bench {
namespace {

constexpr int kDefaultCount = 20000;
constexpr int kMaxCount = 10000000;
constexpr int kLowestRandomDegree = 21;
constexpr int kRandomDegrees = 10;  // 21..30
constexpr std::uint64_t kRandomSeedBase = 0xFA11000;
constexpr std::uint64_t kProductSeedBase = 0xDEC1000;
constexpr int kProductsPerRandom = 4;  // a band of products has count / this equations
constexpr Effort kRandomEfforts[] = {Effort::kHigh, Effort::kLow};

struct Band {
  int minDegree;
  int maxDegree;
};
constexpr Band kProductBands[] = {{16, 20}, {21, 25}, {26, 30}};

int CountFailures(const std::vector<Polynomial>& equations, Effort effort) {
  int failed = 0;
  for (const Polynomial& P : equations) {
    if (AnswerEquation(P, effort).outcome == Outcome::kGaveUp) ++failed;
  }
  return failed;
}

void PrintRow(const std::string& set, Effort effort, std::size_t count, int failed) {
  const double rate = count == 0 ? 0 : static_cast<double>(failed) / static_cast<double>(count);
  std::printf("%-22s %6d %9zu %7d %10.1f %8.2f%%\n", set.c_str(), static_cast<int>(effort),
              count, failed, rate * 10000, rate * 100);
  std::fflush(stdout);
}

int Main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : kDefaultCount;
  if (argc > 2 || count < kRandomDegrees || count > kMaxCount) {
    std::fprintf(stderr, "usage: failure_rates [COUNT], COUNT %d..%d\n", kRandomDegrees,
                 kMaxCount);
    return 2;
  }
  std::vector<Polynomial> random;
  for (int d = 0; d < kRandomDegrees; ++d) {
    const EquationSet set = RandomSet(kLowestRandomDegree + d, count / kRandomDegrees,
                                      kRandomSeedBase + static_cast<std::uint64_t>(d));
    random.insert(random.end(), set.equations.begin(), set.equations.end());
  }
  std::printf("%-22s %6s %9s %7s %10s %9s\n", "set", "effort", "equations", "failed",
              "per 10000", "percent");
  for (Effort effort : kRandomEfforts) {
    PrintRow("random/deg:21-30", effort, random.size(), CountFailures(random, effort));
  }
  std::uint64_t seed = kProductSeedBase;
  for (const Band& band : kProductBands) {
    const std::string name = "decimal2/deg:" + std::to_string(band.minDegree) + "-" +
                             std::to_string(band.maxDegree);
    const EquationSet set =
        DecimalProductSet(name, band.minDegree, band.maxDegree, count / kProductsPerRandom, seed++);
    PrintRow(name, Effort::kHigh, set.equations.size(),
             CountFailures(set.equations, Effort::kHigh));
  }
  return 0;
}

}  // namespace
}  // namespace bench
}  // namespace tornal

int main(int argc, char** argv) { return tornal::bench::Main(argc, argv); }
