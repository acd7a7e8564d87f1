// The certified answer checked against Arb on seeded sets of every class: every reference root
// inside a disc, every component of overlapping discs holding as many roots as it has discs,
// every equation answered with all its roots. Prints per class the violations, the error of the
// isolated roots and their radii (both relative to the root), and per multiplicity the largest
// radius; can write the equations and their certified roots as the test suite's set.
//
//   certify_check [--count N] [--seed S] [--class PREFIX,...] [--effort E|both] [--jobs J]
//                 [--show K] [--worst] [--bits B] [--write-set FILE] [--equations FILE]
#include <arb.h>
#include <flint/flint.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "answer/answer.h"
#include "checks/certify_sets.h"
#include "checks/check_discs.h"
#include "checks/reference_roots.h"

namespace tornal {
namespace bench {
namespace {

// The written bounds are rounded up to this many bits: short in the file, and still within a
// fraction of a percent of the distance they bound.
constexpr long kBoundBits = 8;
// The written roots are a long double and a rest of this many bits: some 2^-84 of the root
// apart from it, far below the narrowest radius that is not 0, and short in the file.
constexpr long kRestBits = 20;
// The violations printed of one equation: the first shows the fault, a few more its extent.
constexpr std::size_t kViolationsPerEquation = 4;
// The precision of the balls that bound the written roots' distances.
constexpr long kBallBits = 256;

struct Options {
  int count = 10000;
  std::uint64_t seed = 1;
  std::string classes;
  std::vector<int> efforts = {0};
  int jobs = 4;
  int show = 3;
  bool worst = false;
  long bits = 128;
  std::string setFile;
  std::string equationFile;
};

const char kUsage[] =
    "usage: certify_check [--count N] [--seed S] [--class PREFIX,...] [--effort E|both] [--jobs "
    "J]\n"
    "                     [--show K] [--worst] [--bits B] [--write-set FILE]\n"
    "                     [--equations FILE]\n"
    "  --count N       equations per seeded class (default 10000; the fixed sets keep their size)\n"
    "  --seed S        seed of the seeded classes (default 1)\n"
    "  --class LIST    only the classes whose names start with one of these prefixes\n"
    "  --effort E      the effort passed to CertifyEquation: 0, 1 or both (default 0)\n"
    "  --jobs J        worker threads (default 4)\n"
    "  --show K        violations printed in full per class (default 3)\n"
    "  --worst         print per class the equation with the largest isolated error\n"
    "  --bits B        correct bits of every reference root (default 128)\n"
    "  --write-set F   write the equations and their certified roots to F\n"
    "  --equations F   check the equations of F instead, one a line: coefficients highest power\n"
    "                  first, in any form strtold reads (hexadecimal for exact values)\n";

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--worst") {
      o.worst = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    if (a == "--count")
      o.count = std::atoi(v);
    else if (a == "--seed")
      o.seed = std::strtoull(v, nullptr, 0);
    else if (a == "--class")
      o.classes = v;
    else if (a == "--effort")
      o.efforts =
          std::strcmp(v, "both") == 0 ? std::vector<int>{0, 1} : std::vector<int>{std::atoi(v)};
    else if (a == "--jobs")
      o.jobs = std::max(1, std::atoi(v));
    else if (a == "--show")
      o.show = std::atoi(v);
    else if (a == "--bits")
      o.bits = std::atol(v);
    else if (a == "--write-set")
      o.setFile = v;
    else if (a == "--equations")
      o.equationFile = v;
    else
      return false;
  }
  return o.count >= 0 && o.bits >= 64;
}

// The equations of a file, one a line; false where a line is not one.
bool ReadEquations(const std::string& path, EquationSet& set) {
  std::ifstream file(path);
  std::string line;
  while (file && std::getline(file, line)) {
    std::istringstream words(line);
    std::vector<long double> coefficients;
    std::string word;
    while (words >> word && coefficients.size() <= kMaxDegree + 1) {
      char* end = nullptr;
      coefficients.push_back(std::strtold(word.c_str(), &end));
      if (*end != '\0') return false;
    }
    if (coefficients.empty()) continue;
    const int degree = static_cast<int>(coefficients.size()) - 1;
    if (degree < 1 || degree > kMaxDegree || coefficients[0] == 0) return false;
    Polynomial P{};
    P.degree = static_cast<std::uint8_t>(degree);
    for (int i = 0; i <= degree; ++i) P.coef[degree - i] = coefficients[i];
    set.equations.push_back(P);
  }
  return file.eof();
}

struct Job {
  int set;
  int index;
  const Polynomial* equation;
};

// One equation's answer at one effort, checked.
struct Checked {
  DiscCheck check;
  Outcome outcome;
  double certifySeconds;
};

struct Result {
  std::vector<Checked> byEffort;  // in the order of Options::efforts
  double referenceSeconds;
  std::string record;  // the equation's lines in the written set
};

std::string HexText(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

// A part of a root written as hi + lo: hi the long double at it (ReferenceRoots::NearestRe or
// NearestIm), lo the rest, rounded to kRestBits.
struct Part {
  long double hi;
  long double lo;
};

Part Split(const arb_t part, long double hi, bool exact) {
  if (exact) return {hi, 0};
  arf_t high;
  arf_t rest;
  arf_init(high);
  arf_init(rest);
  SetExact(high, hi);
  arf_sub(rest, arb_midref(part), high, kRestBits, ARF_RND_NEAR);
  const long double lo = NearestLongDouble(rest);
  arf_clear(high);
  arf_clear(rest);
  return {hi, lo};
}

// An upper bound on |root - ((re.hi + re.lo) + i·(im.hi + im.lo))| as a long double.
long double DistanceBound(const acb_t root, Part re, Part im) {
  acb_t point;
  acb_t difference;
  arb_t distance;
  arf_t bound;
  acb_init(point);
  acb_init(difference);
  arb_init(distance);
  arf_init(bound);
  SetExact(arb_midref(acb_realref(point)), re.hi);
  SetExact(arb_midref(acb_imagref(point)), im.hi);
  acb_sub(difference, root, point, kBallBits);
  acb_zero(point);
  SetExact(arb_midref(acb_realref(point)), re.lo);
  SetExact(arb_midref(acb_imagref(point)), im.lo);
  acb_sub(difference, difference, point, kBallBits);
  acb_abs(distance, difference, kBallBits);
  arb_get_ubound_arf(bound, distance, kBallBits);
  arf_set_round(bound, bound, kBoundBits, ARF_RND_UP);
  long double value = NearestLongDouble(bound);
  if (value == 0 && !arf_is_zero(bound)) value = std::numeric_limits<long double>::denorm_min();
  acb_clear(point);
  acb_clear(difference);
  arb_clear(distance);
  arf_clear(bound);
  return value;
}

// "E class degree coefficients…" and one "R re.hi re.lo im.hi im.lo multiplicity bound" per
// distinct root.
std::string Record(const std::string& name, const Polynomial& P, const ReferenceRoots& reference) {
  std::string text = "E " + name + " " + std::to_string(P.degree);
  for (int i = P.degree; i >= 0; --i) text += " " + HexText(P.coef[i]);
  text += "\n";
  for (int k = 0; k < reference.Count(); ++k) {
    const acb_struct* root = reference.Root(k);
    const bool exact = reference.Exact(k);
    const Part re = Split(acb_realref(root), reference.NearestRe(k), exact);
    const Part im = Split(acb_imagref(root), reference.NearestIm(k), exact);
    const long double bound = exact ? 0 : DistanceBound(root, re, im);
    text += "R " + HexText(re.hi) + " " + HexText(re.lo) + " " + HexText(im.hi) + " " +
            HexText(im.lo) + " " + std::to_string(reference.Multiplicity(k)) + " " +
            HexText(bound) + "\n";
  }
  return text;
}

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

Result Run(const std::string& name, const Polynomial& P, const Options& o) {
  Result r;
  auto start = std::chrono::steady_clock::now();
  const ReferenceRoots reference(P, o.bits);
  r.referenceSeconds = Seconds(start);
  for (int effort : o.efforts) {
    start = std::chrono::steady_clock::now();
    const CertifiedAnswer answer = CertifyEquation(P, effort == 0 ? Effort::kLow : Effort::kHigh);
    const double seconds = Seconds(start);
    r.byEffort.push_back({CheckDiscs(P, answer, reference), answer.outcome, seconds});
  }
  if (!o.setFile.empty()) r.record = Record(name, P, reference);
  return r;
}

// The value below which the fraction q of the sorted values lie.
double Quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return std::nan("");
  return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
}

struct Spread {
  std::vector<double> values;
  void Add(const std::vector<double>& more) {
    values.insert(values.end(), more.begin(), more.end());
  }
  std::string Text() {
    std::sort(values.begin(), values.end());
    char text[96];
    std::snprintf(text, sizeof text, "%9.2g %9.2g %9.2g", Quantile(values, 0.5),
                  Quantile(values, 0.9), values.empty() ? std::nan("") : values.back());
    return text;
  }
};

struct MultipleFigures {
  int roots = 0;
  int exact = 0;
  Spread radii;  // the radii that are not 0, relative to |root|
  double largest = 0;
};

struct ClassFigures {
  int equations = 0;
  int violating = 0;
  int fallbacks = 0;
  int infiniteRadii = 0;
  int undecided = 0;
  int realWithImaginaryPart = 0;
  double certifySeconds = 0;
  double referenceSeconds = 0;
  Spread errors;
  Spread radii;
  std::map<int, MultipleFigures> multiples;
  double worstError = -1;
  std::size_t worstJob = 0;

  void Add(const Checked& r, double seconds, std::size_t job) {
    for (double e : r.check.errors) {
      if (e > worstError) {
        worstError = e;
        worstJob = job;
      }
    }
    ++equations;
    violating += r.check.violations.empty() ? 0 : 1;
    fallbacks += r.outcome == Outcome::kFallback ? 1 : 0;
    infiniteRadii += r.check.infiniteRadii;
    undecided += r.check.undecided;
    realWithImaginaryPart += r.check.realWithImaginaryPart;
    certifySeconds += r.certifySeconds;
    referenceSeconds += seconds;
    errors.Add(r.check.errors);
    radii.Add(r.check.radii);
    for (const MultipleRoot& m : r.check.multiples) {
      MultipleFigures& f = multiples[m.multiplicity];
      ++f.roots;
      if (m.radius == 0) {
        ++f.exact;
      } else {
        f.radii.values.push_back(m.relativeRadius);
      }
      f.largest = std::max(f.largest, m.radius);
    }
  }
};

void PrintViolations(const std::string& name, int index, const Polynomial& P, int effort,
                     const DiscCheck& check) {
  std::printf("VIOLATION %s #%d effort %d: %s\n  equation (hex, highest power first): %s\n",
              name.c_str(), index, effort, check.violations.front().c_str(),
              HexEquation(P).c_str());
  for (std::size_t v = 1; v < check.violations.size() && v < kViolationsPerEquation; ++v) {
    std::printf("  also: %s\n", check.violations[v].c_str());
  }
}

// Prints the figures of the effort o.efforts[e]; returns the number of solves with violations.
int Report(const std::vector<EquationSet>& sets, const std::vector<Job>& jobs,
           const std::vector<Result>& results, const Options& o, std::size_t e) {
  const int effort = o.efforts[e];
  std::vector<ClassFigures> figures(sets.size());
  std::vector<int> shown(sets.size(), 0);
  for (std::size_t j = 0; j < jobs.size(); ++j) {
    const Checked& r = results[j].byEffort[e];
    figures[jobs[j].set].Add(r, results[j].referenceSeconds, j);
    if (!r.check.violations.empty() && shown[jobs[j].set]++ < o.show) {
      PrintViolations(sets[jobs[j].set].name, jobs[j].index, *jobs[j].equation, effort, r.check);
    }
  }

  std::printf("\neffort %d, seed %llu, reference roots to %ld bits\n", effort,
              static_cast<unsigned long long>(o.seed), o.bits);
  std::printf("%-22s %7s %5s %6s %5s %5s %5s %29s %29s %8s %8s\n", "class", "eqs", "viol", "fallbk",
              "inf", "undec", "realI", "isolated error: med 90% max", "radius/|root|: med 90% max",
              "us/eq", "arb us");
  int violating = 0;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    ClassFigures& f = figures[s];
    violating += f.violating;
    const double n = std::max(1, f.equations);
    std::printf("%-22s %7d %5d %6d %5d %5d %5d %s %s %8.2f %8.0f\n", sets[s].name.c_str(),
                f.equations, f.violating, f.fallbacks, f.infiniteRadii, f.undecided,
                f.realWithImaginaryPart, f.errors.Text().c_str(), f.radii.Text().c_str(),
                1e6 * f.certifySeconds / n, 1e6 * f.referenceSeconds / n);
  }
  std::printf(
      "viol: solves with violations; fallbk: answers of the fallback; inf: radii of +inf; undec:\n"
      "inclusions or overlaps the balls left undecided; realI: isolated discs holding a real root\n"
      "and reaching the real axis with an imaginary part not 0; us/eq: CertifyEquation's time;\n"
      "arb us: the reference's time (both per equation, on --jobs threads at once)\n");
  if (o.worst) {
    std::printf("\nthe largest isolated error per class\n");
    for (std::size_t s = 0; s < sets.size(); ++s) {
      if (figures[s].worstError < 0) continue;
      const Job& job = jobs[figures[s].worstJob];
      std::printf("%-22s #%d %.3g: %s\n", sets[s].name.c_str(), job.index, figures[s].worstError,
                  HexEquation(*job.equation).c_str());
    }
  }
  std::printf("\nroots of multiplicity m whose component holds that root alone\n");
  std::printf("%-22s %3s %7s %7s %12s %29s\n", "class", "m", "roots", "exact", "max radius",
              "inexact radius/|root|: med 90% max");
  std::map<int, MultipleFigures> all;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    for (auto& [m, f] : figures[s].multiples) {
      MultipleFigures& a = all[m];
      a.roots += f.roots;
      a.exact += f.exact;
      a.radii.Add(f.radii.values);
      a.largest = std::max(a.largest, f.largest);
      std::printf("%-22s %3d %7d %7d %12.3g %s\n", sets[s].name.c_str(), m, f.roots, f.exact,
                  f.largest, f.radii.Text().c_str());
    }
  }
  for (auto& [m, f] : all) {
    std::printf("%-22s %3d %7d %7d %12.3g %s\n", "(all)", m, f.roots, f.exact, f.largest,
                f.radii.Text().c_str());
  }
  return violating;
}

int Main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<EquationSet> sets;
  if (o.equationFile.empty()) {
    sets = CertifySets(o.count, o.seed, o.classes);
  } else {
    sets.push_back({std::filesystem::path(o.equationFile).stem().string(), {}});
    if (!ReadEquations(o.equationFile, sets.back())) {
      std::fprintf(stderr, "certify_check: cannot read the equations of %s\n",
                   o.equationFile.c_str());
      return 2;
    }
  }
  std::vector<Job> jobs;
  for (int s = 0; s < static_cast<int>(sets.size()); ++s) {
    for (int e = 0; e < static_cast<int>(sets[s].equations.size()); ++e) {
      jobs.push_back({s, e, &sets[s].equations[e]});
    }
  }
  std::vector<Result> results(jobs.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < o.jobs; ++w) {
    workers.emplace_back([&] {
      for (std::size_t j = next++; j < jobs.size(); j = next++) {
        results[j] = Run(sets[jobs[j].set].name, *jobs[j].equation, o);
      }
      flint_cleanup();
    });
  }
  for (std::thread& t : workers) t.join();

  int violating = 0;
  for (std::size_t e = 0; e < o.efforts.size(); ++e) {
    violating += Report(sets, jobs, results, o, e);
  }
  std::printf("\n%zu equations, %d solves with violations, %.1f s\n", jobs.size(), violating,
              Seconds(start));

  if (!o.setFile.empty()) {
    std::ofstream out(o.setFile);
    out << "# Equations with their certified roots, written by checks/certify_check ("
        << (o.equationFile.empty() ? "seed " + std::to_string(o.seed) + ", " +
                                         std::to_string(o.count) + " per seeded class"
                                   : "the equations of " + sets.front().name)
        << ").\n"
        << "# E class degree coefficients (hexadecimal, highest power first)\n"
        << "# R re.hi re.lo im.hi im.lo multiplicity bound: one line per distinct root, written "
           "as\n"
        << "#   (re.hi + re.lo) + i·(im.hi + im.lo), .hi the long double at it, .lo the rest;\n"
        << "#   bound an upper bound on the distance (0: the root is (re.hi, im.hi) exactly)\n";
    for (const Result& r : results) out << r.record;
    if (!out) {
      std::fprintf(stderr, "certify_check: cannot write %s\n", o.setFile.c_str());
      return 1;
    }
  }
  return violating == 0 ? 0 : 1;
}

}  // namespace
}  // namespace bench
}  // namespace tornal

int main(int argc, char** argv) { return tornal::bench::Main(argc, argv); }
