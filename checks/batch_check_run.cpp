// Every chunk of equations goes to the program six times (plainly, with --digits, with --real,
// at efforts 0 and 1), a child per run, as many at once as --jobs says; a record is matched to
// its equation by its line number. Equations whose reference is not complete in its time are
// left out of the chunks.
#include "checks/batch_check_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "checks/batch_records.h"
#include "checks/check_discs.h"

namespace tornal {
namespace bench {
namespace {

// The --digits of a chunk, in turn: few, about 64 bits' worth, and far beyond.
constexpr int kDigitChoices[] = {3, 12, 19, 30, 50};
constexpr int kMostDigits = 50;
// Reference bits: a margin over the narrowest radius --digits may ask (some 3.33 bits a digit).
constexpr long kReferenceBits = 128 + 4 * kMostDigits;
// The most bits of the finer references an undecided answer is checked again with.
constexpr long kMostFinerBits = 1L << 16;
// A child that has not answered a chunk in this time is stopped (coreutils timeout).
constexpr int kChildSeconds = 900;
// Failing answers kept per class for --show.
constexpr std::size_t kKeptFailures = 50;

struct Unit {
  int cls;
  int first;  // in the class's checked equations
  int last;   // one past
  int effort;
  BatchMode mode;
};

std::string ModeText(const Unit& u) {
  std::string s = "--effort=" + std::to_string(u.effort);
  if (u.mode.digits > 0) s += " --digits=" + std::to_string(u.mode.digits);
  if (u.mode.real) s += " --real";
  return s;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

Deadline After(Clock::time_point start, double seconds) {
  return start +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

bool Undecided(const PromiseCheck& check) {
  for (const std::string& v : check.violations) {
    if (ViolationKind(v) == "undecided") return true;
  }
  return false;
}

// An answer the reference could not decide, its radius far narrower than --digits asks and
// than the reference's balls, checked again against finer references while the reference's
// time lasts. A finer reference orders its roots its own way, so the exact centres are dropped.
PromiseCheck Finer(const Polynomial& P, const BatchRecord& record, const BatchMode& mode,
                   PromiseCheck check, double seconds) {
  const Deadline deadline = After(Clock::now(), seconds);
  for (long bits = 4 * kReferenceBits; bits <= kMostFinerBits && Undecided(check); bits *= 4) {
    const BatchReference finer(P, bits, deadline);
    if (!finer.Complete()) break;
    check = CheckRecord(P, record, finer, mode);
  }
  check.exactRe.clear();
  check.exactIm.clear();
  check.finer = true;
  return check;
}

// The column an answer is counted under for a violation of this kind; false for the kinds of
// an incomplete answer.
bool BreachOf(const std::string& kind, const BatchMode& mode, Breach& breach) {
  if (kind == "error" || kind == "infinite") return false;
  if (kind == "no-root" || kind == "not-exact") {
    breach = Breach::kOutside;
  } else if (kind == "several-roots" || kind == "twice" || (kind == "missing" && !mode.real)) {
    breach = Breach::kSeveral;
  } else if (kind == "overlap") {
    breach = Breach::kOverlap;
  } else if (kind == "multiplicity") {
    breach = Breach::kMultiplicity;
  } else if (kind == "digits") {
    breach = Breach::kDigits;
  } else if (kind == "not-real" || kind == "missing") {
    breach = Breach::kRealSet;
  } else if (kind == "undecided") {
    breach = Breach::kUndecided;
  } else {
    breach = Breach::kRecord;
  }
  return true;
}

void Parallel(int jobs, int items, const std::function<void(int)>& work) {
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) {
    threads.emplace_back([&] {
      for (int i = next++; i < items; i = next++) work(i);
    });
  }
  for (std::thread& t : threads) t.join();
}

// The program's standard output on the file, or false where it did not end with status 0.
bool RunChild(const RunSettings& s, const Unit& u, const std::string& file, std::string& out) {
  const std::string command = "timeout " + std::to_string(kChildSeconds) + " '" + s.program +
                              "' --batch --format=json --json-numbers=string --no-filename " +
                              ModeText(u) + " '" + file + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char buffer[1 << 16];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class Checker {
 public:
  Checker(std::vector<ClassRun>& runs, const RunSettings& s) : runs_(runs), settings_(s) {}

  void Do(const Unit& u, int index) {
    const Clock::time_point began = Clock::now();
    ClassRun& run = runs_[u.cls];
    const std::string file =
        (std::filesystem::temp_directory_path() /
         ("batch_check_" + std::to_string(getpid()) + "_" + std::to_string(index) + ".txt"))
            .string();
    {
      std::ofstream lines(file);
      for (int k = u.first; k < u.last; ++k)
        lines << HexEquation(run.equations[run.checked[k]]) << '\n';
    }
    std::string out;
    const bool ended = RunChild(settings_, u, file, out);
    std::filesystem::remove(file);
    std::vector<std::string> records;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
      records.push_back(out.substr(start, end - start));
    std::vector<std::pair<PromiseCheck, std::vector<std::string>>> answers;
    for (int n = u.first; n < u.last; ++n) {
      const int i = run.checked[n];
      const int k = n - u.first;
      std::vector<std::string> violations;
      PromiseCheck check;
      BatchRecord record;
      std::string error;
      if (!ended) violations.push_back("record: the child did not end with status 0");
      if (k >= static_cast<int>(records.size())) {
        violations.push_back("record: none");
      } else if (!ReadBatchRecord(records[k], record, error)) {
        violations.push_back("record: " + error);
      } else if (record.line != k + 1) {
        violations.push_back("record: line " + std::to_string(record.line));
      } else {
        check = CheckRecord(run.equations[i], record, *run.references[i], u.mode);
        if (Undecided(check))
          check = Finer(run.equations[i], record, u.mode, check, settings_.referenceSeconds);
        violations.insert(violations.end(), check.violations.begin(), check.violations.end());
      }
      answers.emplace_back(std::move(check), std::move(violations));
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (int n = u.first; n < u.last; ++n) {
      const auto& [check, violations] = answers[n - u.first];
      Count(u, run.checked[n], check, violations);
    }
    run.figures.programSeconds += SecondsSince(began);
  }

 private:
  // Requires: mutex_ held.
  void Count(const Unit& u, int i, const PromiseCheck& check,
             const std::vector<std::string>& violations) {
    ClassRun& run = runs_[u.cls];
    ClassFigures& f = run.figures;
    ++f.answers;
    if (check.finer) {
      ++f.finerAnswers;
      run.kept[i] = false;  // the suite's set holds the equation's own reference
    }
    f.rows += check.rows;
    f.isolationRows += check.isolationRows;
    for (std::size_t j = 0; j < check.exactRe.size(); ++j) {
      if (check.exactRe[j].empty()) continue;
      run.exactRe[i][j] = check.exactRe[j];
      run.exactIm[i][j] = check.exactIm[j];
    }
    if (violations.empty()) return;
    run.kept[i] = false;
    bool incomplete = false;
    bool broken[kBreaches] = {};
    for (const std::string& v : violations) {
      const std::string kind = ViolationKind(v);
      ++f.byKind[kind];
      Breach b{};
      if (BreachOf(kind, u.mode, b)) {
        broken[static_cast<int>(b)] = true;
      } else {
        incomplete = true;
      }
    }
    bool any = false;
    for (int b = 0; b < kBreaches; ++b) {
      f.byBreach[b] += broken[b] ? 1 : 0;
      any = any || broken[b];
    }
    f.brokenAnswers += any ? 1 : 0;
    f.incompleteAnswers += incomplete ? 1 : 0;
    if (f.failures.size() < kKeptFailures) {
      std::string text = ModeText(u) + " on " + HexEquation(run.equations[i]) + "\n";
      for (std::size_t j = 0; j < violations.size() && j < 4; ++j)
        text += "      " + violations[j] + "\n";
      f.failures.push_back(text);
    }
  }

  std::vector<ClassRun>& runs_;
  const RunSettings& settings_;
  std::mutex mutex_;
};

std::vector<Unit> Units(const std::vector<ClassRun>& runs, int chunk) {
  std::vector<Unit> units;
  int turn = 0;
  for (int c = 0; c < static_cast<int>(runs.size()); ++c) {
    const int n = static_cast<int>(runs[c].checked.size());
    for (int first = 0; first < n; first += chunk) {
      const int last = std::min(n, first + chunk);
      const int digits = kDigitChoices[turn++ % std::size(kDigitChoices)];
      for (int effort = 0; effort <= 1; ++effort) {
        units.push_back({c, first, last, effort, BatchMode{}});
        units.push_back({c, first, last, effort, BatchMode{digits, false}});
        units.push_back({c, first, last, effort, BatchMode{0, true}});
      }
    }
  }
  return units;
}

}  // namespace

std::vector<ClassRun> CheckClasses(const std::vector<EquationSet>& sets,
                                   const RunSettings& settings) {
  std::vector<ClassRun> runs(sets.size());
  std::vector<std::pair<int, int>> all;
  for (std::size_t c = 0; c < sets.size(); ++c) {
    ClassRun& run = runs[c];
    run.figures.name = sets[c].name;
    run.equations = sets[c].equations;
    const std::size_t n = run.equations.size();
    run.figures.equations = static_cast<int>(n);
    run.references.resize(n);
    run.kept.assign(n, true);
    run.exactRe.resize(n);
    run.exactIm.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      run.exactRe[i].assign(run.equations[i].degree, "");
      run.exactIm[i].assign(run.equations[i].degree, "");
      all.emplace_back(static_cast<int>(c), static_cast<int>(i));
    }
  }
  std::mutex mutex;
  Parallel(settings.jobs, static_cast<int>(all.size()), [&](int k) {
    const auto [c, i] = all[k];
    const Clock::time_point start = Clock::now();
    runs[c].references[i] = std::make_unique<BatchReference>(
        runs[c].equations[i], kReferenceBits, After(start, settings.referenceSeconds));
    std::lock_guard<std::mutex> lock(mutex);
    runs[c].figures.referenceSeconds += SecondsSince(start);
  });
  for (ClassRun& run : runs) {
    for (int i = 0; i < static_cast<int>(run.equations.size()); ++i) {
      if (run.references[i]->Complete()) {
        run.checked.push_back(i);
      } else {
        run.kept[i] = false;
        ++run.figures.skipped;
      }
    }
  }
  const std::vector<Unit> units = Units(runs, settings.chunk);
  Checker checker(runs, settings);
  Parallel(settings.jobs, static_cast<int>(units.size()), [&](int k) { checker.Do(units[k], k); });
  return runs;
}

}  // namespace bench
}  // namespace tornal
