// The batch's promises checked against FLINT and Arb on seeded sets of every class: the built
// program runs as a child on files of hexadecimal equations, plainly, with --digits and with
// --real, at both efforts, and every record is checked against the exact equation. Prints per
// class the answers, the rows, the violations by kind and the share of rows the isolation
// wrote; exits with status 1 on any violation. Can write the suite's set of the hardest classes.
//
//   batch_check [--count N] [--seed S] [--class PREFIX,...] [--jobs J] [--show K]
//               [--program PATH] [--chunk C] [--write-set FILE]
#include <flint/flint.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "checks/batch_check_run.h"
#include "checks/batch_sets.h"

namespace tornal {
namespace bench {
namespace {

struct Options {
  int count = 1000;
  std::uint64_t seed = 1;
  std::string classes;
  int jobs = 4;
  int show = 3;
  int chunk = 50;
  std::string program = TORNAL_BINARY;
  std::string setFile;
};

const char kUsage[] =
    "usage: batch_check [--count N] [--seed S] [--class PREFIX,...] [--jobs J] [--show K]\n"
    "                   [--program PATH] [--chunk C] [--write-set FILE]\n"
    "  --count N       equations per class (default 1000), each answered six times: plainly,\n"
    "                  with --digits and with --real, at efforts 0 and 1\n"
    "  --seed S        seed of the classes (default 1)\n"
    "  --class LIST    only the classes whose names start with one of these prefixes\n"
    "  --jobs J        children run at once (default 4)\n"
    "  --show K        failing answers printed per class (default 3)\n"
    "  --program PATH  the program checked (default the build tree's)\n"
    "  --chunk C       equations per child (default 50)\n"
    "  --write-set F   write the suite's set: equations of the hardest classes whose every\n"
    "                  answer kept its promises, with their roots as Arb gave them\n";

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    if (a == "--count")
      o.count = std::atoi(v);
    else if (a == "--seed")
      o.seed = std::strtoull(v, nullptr, 0);
    else if (a == "--class")
      o.classes = v;
    else if (a == "--jobs")
      o.jobs = std::max(1, std::atoi(v));
    else if (a == "--show")
      o.show = std::atoi(v);
    else if (a == "--program")
      o.program = v;
    else if (a == "--chunk")
      o.chunk = std::max(1, std::atoi(v));
    else if (a == "--write-set")
      o.setFile = v;
    else
      return false;
  }
  return o.count >= 0;
}

void Print(const ClassFigures& f, int show) {
  std::printf("%-18s %7d answers %8ld rows %6.2f%% Isoln", f.name.c_str(), f.answers, f.rows,
              f.rows == 0 ? 0.0 : 100.0 * static_cast<double>(f.isolationRows) / f.rows);
  if (f.byKind.empty()) std::printf("  no violations");
  for (const auto& [kind, n] : f.byKind) std::printf("  %s %d", kind.c_str(), n);
  std::printf("  (%d answers failed)\n", f.failedAnswers);
  for (int i = 0; i < show && i < static_cast<int>(f.failures.size()); ++i)
    std::printf("    %s\n", f.failures[i].c_str());
}

}  // namespace
}  // namespace bench
}  // namespace tornal

int main(int argc, char** argv) {
  using namespace tornal::bench;
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::vector<EquationSet> sets = BatchSets(o.count, o.seed, o.classes);
  RunSettings settings{o.program, o.jobs, o.chunk};
  std::vector<ClassRun> runs = CheckClasses(sets, settings);
  bool failed = false;
  for (const ClassRun& run : runs) {
    Print(run.figures, o.show);
    failed = failed || !run.figures.byKind.empty();
  }
  if (!o.setFile.empty() && !WriteBatchSet(o.setFile, runs, o.seed, o.count)) {
    std::fprintf(stderr, "batch_check: cannot write %s\n", o.setFile.c_str());
    return 2;
  }
  flint_cleanup_master();
  return failed ? 1 : 0;
}
