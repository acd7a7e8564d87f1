// The unit test's comparison of FormatTenDecimals with snprintf("%.10Lf") on many more seeded
// values, then both timed on values the size a results table shows.
// Usage: ten_decimals_check [COUNT [SEED]]. COUNT values are compared, shared among the kinds
// of draws as in the unit test. Prints the first mismatches and "name value" lines; exits with
// status 1 when any value differs.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "number_text/ten_decimals.h"
#include "tests/ten_decimals_comparison.h"

namespace tornal {
namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long long kDefaultCount = 10000000;
constexpr std::uint64_t kDefaultSeed = 1;
constexpr int kMismatchesShown = 10;
constexpr std::size_t kTimedValues = 1000000;
// The best of several passes, so that one disturbed pass does not count.
constexpr int kTimedPasses = 5;

long long Compare(long long count, std::uint64_t seed) {
  long long totalTestCount = 0;
  for (const TenDecimalsDrawKind& kind : kTenDecimalsDrawKinds) totalTestCount += kind.testCount;
  TenDecimalsDraws draws(seed);
  long long mismatches = 0;
  for (const TenDecimalsDrawKind& kind : kTenDecimalsDrawKinds) {
    const long long kindCount = count * kind.testCount / totalTestCount + 1;
    for (long long i = 0; i < kindCount; ++i) {
      const std::string mismatch = MismatchWithCLibrary((draws.*kind.draw)());
      if (mismatch.empty()) continue;
      if (++mismatches <= kMismatchesShown) std::cout << kind.name << ": " << mismatch << '\n';
    }
    std::cout << "compared " << kindCount << ' ' << kind.name << '\n';
  }
  return mismatches;
}

// Nanoseconds per value of the best pass; the lengths are summed so that no call is dropped.
template <typename Format>
double TimePerValue(const std::vector<long double>& values, Format format) {
  char out[kTenDecimalsCapacity];
  double best = 0;
  std::size_t lengths = 0;
  for (int pass = 0; pass < kTimedPasses; ++pass) {
    const Clock::time_point begin = Clock::now();
    for (const long double value : values) lengths += format(value, out);
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    if (pass == 0 || seconds < best) best = seconds;
  }
  if (lengths == 0) std::cout << "no text written\n";
  return best / static_cast<double>(values.size()) * 1e9;
}

int Main(int argc, char** argv) {
  if (argc > 3) {
    std::cerr << "usage: ten_decimals_check [COUNT [SEED]]\n";
    return 2;
  }
  const long long count = argc > 1 ? std::atoll(argv[1]) : kDefaultCount;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : kDefaultSeed;
  if (count < 1) {
    std::cerr << "ten_decimals_check: COUNT must be at least 1\n";
    return 2;
  }

  const long long mismatches = Compare(count, seed);

  TenDecimalsDraws draws(seed);
  std::vector<long double> values(kTimedValues);
  for (long double& value : values) value = draws.TableSized();
  const double ours = TimePerValue(values, FormatTenDecimals);
  const double library = TimePerValue(values, [](long double value, char* out) {
    return static_cast<std::size_t>(std::snprintf(out, kTenDecimalsCapacity, "%.10Lf", value));
  });

  std::cout << "mismatches " << mismatches << '\n'
            << "format_ten_decimals_ns " << ours << '\n'
            << "snprintf_ns " << library << '\n'
            << "speedup " << library / ours << '\n';
  return mismatches == 0 ? 0 : 1;
}

}  // namespace
}  // namespace bench
}  // namespace tornal

int main(int argc, char** argv) { return tornal::bench::Main(argc, argv); }
