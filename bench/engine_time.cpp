// Times SolvePolynomial on the equations of a file in the program's keyboard form, so that
// the whole program (whole_program_benchmark) can be set beside the engine on the very same
// equations.
// Usage: engine_time [--each] FILE [EFFORT [PASSES]]. Prints "name value" lines; with --each
// first one line per equation: its index, its best time in microseconds and whether it failed.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <vector>

#include "bench/keyboard_form.h"
#include "bench/per_equation_times.h"
#include "engine/engine.h"

namespace tornal {
namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultPasses = 5;
constexpr int kMaxPasses = 1000;
constexpr const char kEachFlag[] = "--each";

int Main(int argc, char** argv) {
  const bool each = argc > 1 && std::strcmp(argv[1], kEachFlag) == 0;
  if (each) {
    --argc;
    ++argv;
  }
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: engine_time [--each] FILE [EFFORT [PASSES]]\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "engine_time: cannot read " << argv[1] << '\n';
    return 2;
  }
  const Effort effort = argc > 2 && std::atoi(argv[2]) == 0 ? Effort::kLow : Effort::kHigh;
  const int passes = argc > 3 ? std::atoi(argv[3]) : kDefaultPasses;
  if (passes < 1 || passes > kMaxPasses) {
    std::cerr << "engine_time: PASSES must be 1.." << kMaxPasses << '\n';
    return 2;
  }

  std::vector<Polynomial> equations;
  Polynomial P{};
  while (ReadKeyboardForm(in, P)) equations.push_back(P);
  if (equations.empty() || !in.eof()) {
    std::cerr << "engine_time: " << argv[1] << " holds no equations or something else\n";
    return 2;
  }

  // Each pass solves the whole file in order, as the program does; the best pass counts.
  PerEquationTimes times(equations.size());
  std::vector<bool> failedAt(equations.size(), false);
  RootTable table{};
  double bestPass = 0;
  int failed = 0;
  for (int pass = 0; pass < passes; ++pass) {
    double passSeconds = 0;
    for (std::size_t i = 0; i < equations.size(); ++i) {
      const Clock::time_point begin = Clock::now();
      SolvePolynomial(equations[i], effort, table);
      const Clock::time_point end = Clock::now();
      const double seconds = std::chrono::duration<double>(end - begin).count();
      times.Record(i, seconds);
      passSeconds += seconds;
      if (pass == 0 && table.complete == 0) {
        ++failed;
        failedAt[i] = true;
      }
    }
    if (pass == 0 || passSeconds < bestPass) bestPass = passSeconds;
  }

  for (std::size_t i = 0; each && i < equations.size(); ++i) {
    std::cout << "equation " << i << ' ' << times.BestMicros(i) << ' '
              << (failedAt[i] ? "failed" : "solved") << '\n';
  }
  const double count = static_cast<double>(equations.size());
  std::cout << "equations " << equations.size() << '\n'
            << "failed " << failed << '\n'
            << "pass_mean_us " << bestPass / count * 1e6 << '\n'
            << "median_us " << times.MedianMicros() << '\n'
            << "max_us " << times.MaxMicros() << '\n';
  return 0;
}

}  // namespace
}  // namespace bench
}  // namespace tornal

int main(int argc, char** argv) { return tornal::bench::Main(argc, argv); }
