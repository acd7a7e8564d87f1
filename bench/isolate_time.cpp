// Times IsolateRoots on fixed polynomial families at the digits the batch may ask for, each
// the best of a few runs: scattered integer coefficients of degrees 30 to 300, Wilkinson's
// products, x^n − 2, and a cube of an irreducible factor.
// Usage: isolate_time [MAX_DEGREE]. Prints "name digits seconds roots" lines.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "isolate/isolate.h"

namespace tornal {
namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;
constexpr int kDefaultMaxDegree = 300;

enum class Family { kScattered, kWilkinson, kBinomial, kCubedScattered };

struct Job {
  const char* name;
  Family family;
  int degree;
  int digits;
};

// Coefficients from -1000 to 1000 by a fixed linear congruential sequence, monic.
void Scattered(fmpq_poly_t out, int degree) {
  // Each call starts from the same state, so a given degree yields the same polynomial in every
  // run of the program, and times can be compared. Smaller degrees share their low coefficients
  // with larger ones.
  unsigned long state = 12345;
  fmpq_poly_zero(out);
  for (int i = 0; i < degree; ++i) {
    state = state * 6364136223846793005UL + 1442695040888963407UL;
    // The shift drops the low bits, which repeat with short periods in a sequence modulo a power
    // of two. A remainder of 0 becomes -1000 and 2000 becomes 1000.
    fmpq_poly_set_coeff_si(out, i, static_cast<long>((state >> 33) % 2001) - 1000);
  }
  fmpq_poly_set_coeff_si(out, degree, 1);
}

// Every family overwrites the whole of out, so the caller can reuse one polynomial from job to
// job.
void Build(fmpq_poly_t out, const Job& job) {
  fmpq_poly_t factor;
  fmpq_poly_init(factor);
  switch (job.family) {
    case Family::kScattered:
      Scattered(out, job.degree);
      break;
    case Family::kWilkinson:
      // Starts from 1 and multiplies by x - i in turn: degree 2 gives (x - 1)(x - 2) = x^2 - 3x +
      // 2.
      fmpq_poly_one(out);
      for (int i = 1; i <= job.degree; ++i) {
        fmpq_poly_zero(factor);
        fmpq_poly_set_coeff_si(factor, 1, 1);
        fmpq_poly_set_coeff_si(factor, 0, -i);
        fmpq_poly_mul(out, out, factor);
      }
      break;
    case Family::kBinomial:
      fmpq_poly_zero(out);
      fmpq_poly_set_coeff_si(out, job.degree, 1);
      fmpq_poly_set_coeff_si(out, 0, -2);
      break;
    case Family::kCubedScattered:
      // Degree 30 takes a factor of degree 10, whose cube has degree 30 again with each root at
      // least threefold. The job's degree has to be a multiple of 3 for the two to agree.
      Scattered(factor, job.degree / 3);
      fmpq_poly_pow(out, factor, 3);
      break;
  }
  fmpq_poly_clear(factor);
}

int Main(int argc, char** argv) {
  const int maxDegree = argc > 1 ? std::atoi(argv[1]) : kDefaultMaxDegree;
  const std::vector<Job> jobs = {
      {"scattered", Family::kScattered, 30, 0},      {"scattered", Family::kScattered, 30, 100},
      {"scattered", Family::kScattered, 30, 1000},   {"scattered", Family::kScattered, 30, 10000},
      {"scattered", Family::kScattered, 100, 0},     {"scattered", Family::kScattered, 100, 1000},
      {"scattered", Family::kScattered, 300, 0},     {"scattered", Family::kScattered, 1000, 0},
      {"wilkinson", Family::kWilkinson, 20, 0},      {"wilkinson", Family::kWilkinson, 100, 0},
      {"x^n-2", Family::kBinomial, 30, 1000},        {"x^n-2", Family::kBinomial, 300, 0},
      {"cubed", Family::kCubedScattered, 30, 1000},
  };
  fmpq_poly_t polynomial;
  fmpq_poly_init(polynomial);
  for (const Job& job : jobs) {
    // Under the default limit of 300 the job of degree 1000 is skipped; an argument of 1000 or
    // more lets it run.
    if (job.degree > maxDegree) continue;
    Build(polynomial, job);
    double best = 0;
    size_t roots = 0;
    // One incomplete answer in any run marks the whole job, while the root count printed is the
    // last run's.
    bool complete = true;
    for (int run = 0; run < kRuns; ++run) {
      const Clock::time_point start = Clock::now();
      const IsolatedRoots answer = IsolateRoots(polynomial, job.digits, RootSet::kAll);
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      if (run == 0 || seconds < best) best = seconds;
      roots = answer.roots.size();
      complete = complete && answer.complete;
    }
    std::printf("%s-%d digits=%d %.4f s, %zu roots%s\n", job.name, job.degree, job.digits, best,
                roots, complete ? "" : " (incomplete)");
    // Shows each row as its job ends, even when the output goes to a pipe.
    std::fflush(stdout);
  }
  fmpq_poly_clear(polynomial);
  return 0;
}

}  // namespace
}  // namespace bench
}  // namespace tornal

int main(int argc, char** argv) { return tornal::bench::Main(argc, argv); }
