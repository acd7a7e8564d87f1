// Times SolvePolynomial on the benchmark sets, each solve on its own, and on the random sets in
// the same run GSL's gsl_poly_complex_solve (double precision, balanced QR of the companion
// matrix), the plain answer and the certified one; ends with tables of per-equation medians,
// the engine/GSL ratio and what the certified roots cost. Extra flag: --dump=SET writes that
// set in the program's keyboard form and exits.
#include <benchmark/benchmark.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_poly.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "answer/answer.h"
#include "bench/keyboard_form.h"
#include "bench/per_equation_times.h"
#include "engine/engine.h"
#include "equation_sets/equation_sets.h"

namespace tornal {
namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Equations in each random set. With an even count the median taken at index count / 2 is the
// upper of the two middle values: for 200, the 101st smallest.
constexpr int kRandomSetSize = 200;
// The degree is added to this, so every random degree has a seed of its own (degree 5 gets
// 0x5EED0005) and the seeds are the same in each run.
constexpr std::uint64_t kRandomSeedBase = 0x5EED0000;
// Used both to register the benchmarks and to look their results up for the tables, so an effort
// added here appears in both.
constexpr Effort kEfforts[] = {Effort::kLow, Effort::kHigh};
constexpr const char kDumpFlag[] = "--dump=";

// The clock is monotonic, so a change of the system time during a solve cannot make the difference
// negative.
double Seconds(Clock::time_point begin, Clock::time_point end) {
  return std::chrono::duration<double>(end - begin).count();
}

// Called once the timing loop is over, with count >= 1, as the median needs. One iteration of the
// state is a pass over the whole set, so 50 iterations of 200 equations are 10000 items.
// RecordingReporter reads the counters back by these very names: rename one in both places.
void Publish(benchmark::State& state, const PerEquationTimes& times, std::size_t count,
             int failed) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
  state.counters["equations"] = static_cast<double>(count);
  state.counters["failed"] = failed;
  state.counters["median_us"] = times.MedianMicros();
  state.counters["max_us"] = times.MaxMicros();
  state.counters["mean_us"] = times.MeanMicros();
  state.counters["slowest"] = static_cast<double>(times.Slowest());
}

// The library times whole passes, bookkeeping included; the counters come from the clock read
// around each single solve. The library may call this several times while it looks for an
// iteration count, and each call starts with empty times.
void TimeEngine(benchmark::State& state, const EquationSet& set, Effort effort) {
  const std::size_t count = set.equations.size();
  PerEquationTimes times(count);
  // One table serves all the solves, so setting it up is never inside a timed interval.
  RootTable table{};
  int failed = 0;
  bool firstPass = true;
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) {
      const Clock::time_point begin = Clock::now();
      SolvePolynomial(set.equations[i], effort, table);
      const Clock::time_point end = Clock::now();
      // After the second clock reading, so that the compiler must treat the result as used without
      // the barrier being timed.
      benchmark::DoNotOptimize(table);
      times.Record(i, Seconds(begin, end));
      // Counted in the first pass only, to count equations and not solves: 3 failing equations
      // give 3 after 100 passes, not 300.
      if (firstPass && table.complete == 0) ++failed;
    }
    firstPass = false;
  }
  Publish(state, times, count, failed);
}

// The plain and the certified answer, each equation's two timed one after the other, so that
// a slower stretch of a shared machine falls on both: the certified answer's cost over the
// plain one is the median over the equations of the difference of their best times. The
// counters of Publish are the certified answer's, failed counting the fallback's answers.
void TimeCertify(benchmark::State& state, const EquationSet& set, Effort effort) {
  const std::size_t count = set.equations.size();
  PerEquationTimes plain(count);
  PerEquationTimes certified(count);
  int fallbacks = 0;
  bool firstPass = true;
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) {
      const Clock::time_point begin = Clock::now();
      const Answer answer = AnswerEquation(set.equations[i], effort);
      // One reading ends the plain interval and begins the certified one, so nothing runs untimed
      // between the two.
      const Clock::time_point middle = Clock::now();
      const CertifiedAnswer certifiedAnswer = CertifyEquation(set.equations[i], effort);
      const Clock::time_point end = Clock::now();
      benchmark::DoNotOptimize(answer);
      benchmark::DoNotOptimize(certifiedAnswer);
      plain.Record(i, Seconds(begin, middle));
      certified.Record(i, Seconds(middle, end));
      if (firstPass && certifiedAnswer.outcome == Outcome::kFallback) ++fallbacks;
    }
    firstPass = false;
  }
  // Differences are taken per equation before the median. With plain times 1, 2, 9 and certified
  // times 4, 3, 10 they are 3, 1, 1 and their median is 1, while the medians 2 and 4 differ by 2.
  // Noise can make a difference negative.
  std::vector<double> extra(count);
  for (std::size_t i = 0; i < count; ++i) {
    extra[i] = certified.BestMicros(i) - plain.BestMicros(i);
  }
  // Only the element at count / 2 has to be in its sorted place. The call reorders extra, so from
  // here on its indices no longer match the equations.
  std::nth_element(extra.begin(), extra.begin() + count / 2, extra.end());
  Publish(state, certified, count, fallbacks);
  // Only this function publishes these two counters; the reporter takes extra_us as the sign that
  // both are there.
  state.counters["plain_median_us"] = plain.MedianMicros();
  state.counters["extra_us"] = extra[count / 2];
}

// Coefficients are converted and workspaces allocated before the clock runs: a caller solving
// many equations of one degree keeps its workspace.
void TimeGsl(benchmark::State& state, const EquationSet& set) {
  const std::size_t count = set.equations.size();
  std::vector<std::vector<double>> coefficients;
  // Indexed by the degree itself, hence one slot more than kMaxDegree; a degree the set does not
  // contain keeps its null.
  std::vector<gsl_poly_complex_workspace*> workspaces(kMaxDegree + 1, nullptr);
  for (const Polynomial& P : set.equations) {
    // Both sides store the constant term first, so the copy needs no reversal.
    coefficients.emplace_back(P.coef, P.coef + P.degree + 1);
    if (workspaces[P.degree] == nullptr) {
      // GSL wants the number of coefficients here, not the degree: 3 for a quadratic.
      workspaces[P.degree] = gsl_poly_complex_workspace_alloc(P.degree + 1);
    }
  }
  PerEquationTimes times(count);
  // GSL writes each root as a real and an imaginary part side by side, so degree n fills 2n
  // entries.
  double roots[2 * kMaxDegree];
  int failed = 0;
  bool firstPass = true;
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::vector<double>& a = coefficients[i];
      const Clock::time_point begin = Clock::now();
      // a.size() - 1 is the degree again, which finds the workspace made for this size. An error
      // comes back as a status only because Main has switched GSL's error handler off.
      const int status =
          gsl_poly_complex_solve(a.data(), a.size(), workspaces[a.size() - 1], roots);
      const Clock::time_point end = Clock::now();
      benchmark::DoNotOptimize(roots);
      times.Record(i, Seconds(begin, end));
      if (firstPass && status != GSL_SUCCESS) ++failed;
    }
    firstPass = false;
  }
  for (gsl_poly_complex_workspace* w : workspaces) {
    if (w != nullptr) gsl_poly_complex_workspace_free(w);
  }
  Publish(state, times, count, failed);
}

// This name registers the benchmark and later finds its result, so it must equal the name the
// library reports. Options that the library appends to a name, such as arguments or a minimum
// time, would make the lookup miss.
std::string EngineName(const EquationSet& set, Effort effort) {
  return "engine/" + set.name + "/effort:" + std::to_string(static_cast<int>(effort));
}

std::string GslName(const EquationSet& set) { return "gsl/" + set.name; }

std::string CertifyName(const EquationSet& set, Effort effort) {
  return "certify/" + set.name + "/effort:" + std::to_string(static_cast<int>(effort));
}

// The counters of one run, as the closing tables need them.
struct Summary {
  long equations = 0;
  long failed = 0;
  double medianUs = 0;
  double maxUs = 0;
  long slowest = 0;
  // The certified answer's runs only.
  double plainMedianUs = 0;
  double extraUs = 0;
};

// Counters are doubles, which hold counts of this size exactly, so the cast loses nothing. at()
// throws on a missing name: call this only for a run known to carry Publish's counters.
long CounterAsCount(const benchmark::BenchmarkReporter::Run& run, const char* name) {
  return static_cast<long>(run.counters.at(name).value);
}

// The console output as usual, and the counters of every run kept for the closing tables.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  // Tabular output gives each counter its own column; colour is left out.
  RecordingReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Skips the aggregates the library adds for repeated runs, and runs that ended without
      // publishing, for which at() below would throw.
      if (run.run_type != Run::RT_Iteration || run.counters.count("median_us") == 0) continue;
      // A repeated benchmark overwrites its entry, so the tables show its last repetition.
      Summary& s = summaries_[run.benchmark_name()];
      s.equations = CounterAsCount(run, "equations");
      s.failed = CounterAsCount(run, "failed");
      s.medianUs = run.counters.at("median_us").value;
      s.maxUs = run.counters.at("max_us").value;
      s.slowest = CounterAsCount(run, "slowest");
      if (run.counters.count("extra_us") != 0) {
        s.plainMedianUs = run.counters.at("plain_median_us").value;
        s.extraUs = run.counters.at("extra_us").value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Null where the benchmark did not run, for example when a filter left it out; the tables then
  // leave the cell or the row away. The pointer points into the map, so it is valid as long as the
  // reporter lives.
  const Summary* Find(const std::string& name) const {
    const auto it = summaries_.find(name);
    return it == summaries_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Summary> summaries_;
};

// A ratio below 1 means the engine is faster: 2 us against 8 us gives 0.25. GSL has no effort
// setting, so its one result is repeated in the rows of both efforts.
void PrintRatioTable(const std::vector<EquationSet>& randomSets, const RecordingReporter& runs,
                     std::ostream& out) {
  out << "\nRandom integer coefficients -99..99, median time per equation\n\n"
      << "| degree | effort | engine us | GSL us | engine/GSL | engine failed | GSL failed |\n"
      << "|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const EquationSet& set : randomSets) {
    const Summary* gsl = runs.Find(GslName(set));
    for (Effort effort : kEfforts) {
      const Summary* engine = runs.Find(EngineName(set, effort));
      if (engine == nullptr && gsl == nullptr) continue;
      // The first equation's degree stands for the whole set, which must not be empty.
      out << "| " << static_cast<int>(set.equations.front().degree) << " | "
          << static_cast<int>(effort) << " | ";
      if (engine != nullptr) out << engine->medianUs;
      out << " | ";
      if (gsl != nullptr) out << gsl->medianUs;
      out << " | ";
      if (engine != nullptr && gsl != nullptr && gsl->medianUs > 0) {
        out << engine->medianUs / gsl->medianUs;
      }
      out << " | ";
      if (engine != nullptr) out << engine->failed;
      out << " | ";
      if (gsl != nullptr) out << gsl->failed;
      out << " |\n";
    }
  }
}

// The limits the target lines compare with, both inclusive: an absolute cost in microseconds at
// degree 5, a ratio of medians at degree 30.
constexpr double kCertifyExtraAtDegree5Us = 1;
constexpr double kCertifyRatioAtDegree30 = 1.25;

void PrintCertifyTable(const std::vector<EquationSet>& randomSets,
                       const RecordingReporter& runs, std::ostream& out) {
  out << "\nCertified roots (CertifyEquation) against the plain answer (AnswerEquation), median "
         "time per equation; certified - plain is the median of the differences per equation\n\n"
      << "| degree | effort | engine us | plain us | certified us | certified - plain us "
         "| certified/plain | certified/engine | fallback |\n"
      << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  // The target lines are collected while the rows are printed, since they come after the table.
  // This stream does not inherit the format of out and sets its own.
  std::ostringstream targets;
  targets << std::fixed << std::setprecision(2);
  for (const EquationSet& set : randomSets) {
    const int degree = set.equations.front().degree;
    for (Effort effort : kEfforts) {
      const Summary* engine = runs.Find(EngineName(set, effort));
      const Summary* certified = runs.Find(CertifyName(set, effort));
      if (certified == nullptr) continue;
      const double extra = certified->extraUs;
      const double ratio = certified->medianUs / certified->plainMedianUs;
      out << "| " << degree << " | " << static_cast<int>(effort) << " | ";
      if (engine != nullptr) out << engine->medianUs;
      out << " | " << certified->plainMedianUs << " | " << certified->medianUs << " | " << extra
          << " | " << ratio << " | ";
      if (engine != nullptr) out << certified->medianUs / engine->medianUs;
      out << " | " << certified->failed << " |\n";
      if (degree == 5) {
        // The comparison uses the unrounded value: 1.004 is printed as 1.00 and still missed.
        targets << "- degree 5, effort " << static_cast<int>(effort) << ": certified <= plain + "
                << kCertifyExtraAtDegree5Us << " us: " << extra << " us more, "
                << (extra <= kCertifyExtraAtDegree5Us ? "holds" : "missed") << "\n";
      } else if (degree == 30) {
        targets << "- degree 30, effort " << static_cast<int>(effort) << ": certified <= "
                << kCertifyRatioAtDegree30 << " x plain: " << ratio << ", "
                << (ratio <= kCertifyRatioAtDegree30 ? "holds" : "missed") << "\n";
      }
    }
  }
  // Empty when no certified run of degree 5 or 30 was recorded; the heading is then left out too.
  if (!targets.str().empty()) out << "\nTargets:\n" << targets.str();
}

// The effort is text because GSL's rows have a dash in its place.
void PrintRow(const std::string& solver, const EquationSet& set, const std::string& effort,
              const Summary& s, std::ostream& out) {
  out << "| " << solver << " | " << set.name << " | " << effort << " | " << s.equations << " | "
      << s.medianUs << " | " << s.maxUs << " | " << s.slowest << " | " << s.failed << " |\n";
}

void PrintSetTable(const std::vector<EquationSet>& sets, const RecordingReporter& runs,
                   std::ostream& out) {
  out << "\nEvery set: per-equation median and maximum (the slowest equation's index is "
         "the one --dump=SET writes at that place)\n\n"
      << "| solver | set | effort | equations | median us | max us | slowest | failed |\n"
      << "|---|---|---:|---:|---:|---:|---:|---:|\n";
  for (const EquationSet& set : sets) {
    for (Effort effort : kEfforts) {
      if (const Summary* s = runs.Find(EngineName(set, effort))) {
        PrintRow("engine", set, std::to_string(static_cast<int>(effort)), *s, out);
      }
    }
    // GSL is registered for the random sets only, so for the others the lookup gives null and no
    // row is printed.
    if (const Summary* s = runs.Find(GslName(set))) PrintRow("GSL", set, "-", *s, out);
  }
}

// Returns the value of --dump=SET and removes the flag, so the benchmark library does not see it.
std::string TakeDumpFlag(int& argc, char** argv) {
  std::string dump;
  // Compacts argv in place: kept never exceeds i, so no argument is overwritten before it is read.
  // From "prog --dump=a --x" remain "prog --x" and argc 2.
  int kept = 0;
  for (int i = 0; i < argc; ++i) {
    // sizeof counts the terminating zero, so the prefix is sizeof - 1 = 7 characters long. If the
    // flag is repeated the last one counts, and an empty value is the same as no flag.
    if (std::strncmp(argv[i], kDumpFlag, sizeof kDumpFlag - 1) == 0) {
      dump = argv[i] + sizeof kDumpFlag - 1;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return dump;
}

// The dump flag has to go first, or the check for unrecognized arguments would reject it.
int Main(int argc, char** argv) {
  const std::string dump = TakeDumpFlag(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // GSL's default handler aborts the program on an error; without it TimeGsl can count failures.
  gsl_set_error_handler_off();

  std::vector<EquationSet> randomSets;
  for (int degree : kRandomDegrees) {
    randomSets.push_back(RandomSet(degree, kRandomSetSize, kRandomSeedBase + degree));
  }
  // The random sets come first, in the same order; the registration below relies on it to tell
  // them from the others by index.
  std::vector<EquationSet> sets = randomSets;
  for (std::vector<EquationSet> group : {ConstructedSets(), DecimalSets(), WorstCaseSets()}) {
    sets.insert(sets.end(), group.begin(), group.end());
  }

  if (!dump.empty()) {
    for (const EquationSet& set : sets) {
      if (set.name != dump) continue;
      // Written in the set's order, so an index reported as slowest can be found in this output,
      // counting from 0.
      for (const Polynomial& P : set.equations) WriteKeyboardForm(std::cout, P);
      return 0;
    }
    std::cerr << "no set named " << dump << "; the sets are:";
    for (const EquationSet& set : sets) std::cerr << ' ' << set.name;
    std::cerr << '\n';
    return 1;
  }

  // The benchmarks registered here run only later, and their lambdas refer to the elements of
  // sets. The vector must not grow or be moved from after this point; effort is captured by value
  // because its loop variable ends with the loop.
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const EquationSet& set = sets[i];
    for (Effort effort : kEfforts) {
      benchmark::RegisterBenchmark(EngineName(set, effort).c_str(),
                                   [&set, effort](benchmark::State& state) {
                                     TimeEngine(state, set, effort);
                                   })
          ->Unit(benchmark::kMillisecond);
    }
    // True for the random sets alone, which lead the vector.
    if (i < randomSets.size()) {
      benchmark::RegisterBenchmark(GslName(set).c_str(), [&set](benchmark::State& state) {
        TimeGsl(state, set);
      })->Unit(benchmark::kMillisecond);
      for (Effort effort : kEfforts) {
        benchmark::RegisterBenchmark(CertifyName(set, effort).c_str(),
                                     [&set, effort](benchmark::State& state) {
                                       TimeCertify(state, set, effort);
                                     })
            ->Unit(benchmark::kMillisecond);
      }
    }
  }

  // Holds the results the three tables read, so it is filled by the run before the first of them
  // is printed.
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::cout << std::fixed << std::setprecision(2);
  PrintRatioTable(randomSets, reporter, std::cout);
  PrintCertifyTable(randomSets, reporter, std::cout);
  PrintSetTable(sets, reporter, std::cout);
  benchmark::Shutdown();
  return 0;
}

}  // namespace
}  // namespace bench
}  // namespace tornal

int main(int argc, char** argv) { return tornal::bench::Main(argc, argv); }
