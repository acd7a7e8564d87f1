// The batch's promises checked against FLINT and Arb on seeded sets of every class: the built
// program runs as a child on files of hexadecimal equations, plainly, with --digits and with
// --real, at both efforts, and every record is checked against the exact equation. Prints per
// class the equations, those skipped because the reference ran out of time, the answers, the
// incomplete and broken ones with the broken promises by kind, the share of rows the isolation
// wrote and the time; exits with status 1 on any broken or incomplete answer. Can write the
// suite's set of the hardest classes.
//
//   batch_check [--count N] [--seed S] [--class PREFIX,...] [--jobs J] [--show K]
//               [--program PATH] [--chunk C] [--reference-seconds T] [--write-set FILE]
#include <flint/flint.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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
  double referenceSeconds = 60;
  std::string program = TORNAL_BINARY;
  std::string setFile;
};

const char kUsage[] =
    "usage: batch_check [--count N] [--seed S] [--class PREFIX,...] [--jobs J] [--show K]\n"
    "                   [--program PATH] [--chunk C] [--reference-seconds T]\n"
    "                   [--write-set FILE]\n"
    "  --count N       equations per class (default 1000), each answered six times: plainly,\n"
    "                  with --digits and with --real, at efforts 0 and 1\n"
    "  --seed S        seed of the classes (default 1)\n"
    "  --class LIST    only the classes whose names start with one of these prefixes\n"
    "  --jobs J        children run at once (default 4)\n"
    "  --show K        failing answers printed per class (default 3)\n"
    "  --program PATH  the program checked (default the build tree's)\n"
    "  --chunk C       equations per child (default 50)\n"
    "  --reference-seconds T\n"
    "                  time for Arb's roots of one equation (default 60); an equation whose\n"
    "                  roots take longer is skipped, counted apart, and none of its answers\n"
    "                  counts\n"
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
    else if (a == "--reference-seconds")
      o.referenceSeconds = std::atof(v);
    else if (a == "--write-set")
      o.setFile = v;
    else
      return false;
  }
  return o.count >= 0 && o.referenceSeconds > 0;
}

// The broken answers' columns, in the order of Breach.
constexpr const char* kBreachNames[kBreaches] = {"outside", "several", "overlap", "multip",
                                                 "digits",  "real",    "undec",   "record"};

void PrintHeader() {
  std::printf("%-18s %9s %7s %8s %7s %6s", "class", "equations", "skipped", "answers", "incompl",
              "broken");
  for (const char* name : kBreachNames) std::printf(" %7s", name);
  std::printf(" %9s %6s %9s %9s\n", "rows", "Isoln%", "ref s", "run s");
}

void PrintRow(const ClassFigures& f) {
  std::printf("%-18s %9d %7d %8d %7d %6d", f.name.c_str(), f.equations, f.skipped, f.answers,
              f.incompleteAnswers, f.brokenAnswers);
  for (int n : f.byBreach) std::printf(" %7d", n);
  std::printf(" %9ld %6.2f %9.1f %9.1f\n", f.rows,
              f.rows == 0 ? 0.0 : 100.0 * static_cast<double>(f.isolationRows) / f.rows,
              f.referenceSeconds, f.programSeconds);
}

void PrintFailures(const ClassFigures& f, int show) {
  if (f.byKind.empty() || show <= 0) return;
  std::printf("%s:", f.name.c_str());
  for (const auto& [kind, n] : f.byKind) std::printf("  %s %d", kind.c_str(), n);
  std::printf("\n");
  for (int i = 0; i < show && i < static_cast<int>(f.failures.size()); ++i)
    std::printf("    %s\n", f.failures[i].c_str());
}

ClassFigures Total(const std::vector<ClassRun>& runs) {
  ClassFigures t;
  t.name = "all";
  for (const ClassRun& run : runs) {
    const ClassFigures& f = run.figures;
    t.equations += f.equations;
    t.skipped += f.skipped;
    t.answers += f.answers;
    t.incompleteAnswers += f.incompleteAnswers;
    t.brokenAnswers += f.brokenAnswers;
    t.finerAnswers += f.finerAnswers;
    for (int b = 0; b < kBreaches; ++b) t.byBreach[b] += f.byBreach[b];
    t.rows += f.rows;
    t.isolationRows += f.isolationRows;
    t.referenceSeconds += f.referenceSeconds;
    t.programSeconds += f.programSeconds;
  }
  return t;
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
  const auto start = std::chrono::steady_clock::now();
  const std::vector<EquationSet> sets = BatchSets(o.count, o.seed, o.classes);
  RunSettings settings{o.program, o.jobs, o.chunk, o.referenceSeconds};
  std::vector<ClassRun> runs = CheckClasses(sets, settings);
  PrintHeader();
  for (const ClassRun& run : runs) PrintRow(run.figures);
  const ClassFigures total = Total(runs);
  PrintRow(total);
  std::printf(
      "(answers counted once per column; %d checked again against finer references; times in "
      "thread-seconds; %.0f s in all)\n",
      total.finerAnswers,
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  for (const ClassRun& run : runs) PrintFailures(run.figures, o.show);
  const bool failed = total.brokenAnswers > 0 || total.incompleteAnswers > 0;
  if (!o.setFile.empty() && !WriteBatchSet(o.setFile, runs, o.seed, o.count)) {
    std::fprintf(stderr, "batch_check: cannot write %s\n", o.setFile.c_str());
    return 2;
  }
  flint_cleanup_master();
  return failed ? 1 : 0;
}
