/*
 * Keeps the shortest time recorded for each equation, beside a running total of all samples. The
 * median and the maximum are taken over the shortest times, the mean over every sample.
 */
#include "bench/per_equation_times.h"

#include <algorithm>
#include <limits>

namespace tornal {
namespace bench {
namespace {

constexpr double kMicrosPerSecond = 1e6;

}  // namespace

PerEquationTimes::PerEquationTimes(std::size_t count)
    : best_(count, std::numeric_limits<double>::infinity()) {}

void PerEquationTimes::Record(std::size_t index, double seconds) {
  best_[index] = std::min(best_[index], seconds);
  total_ += seconds;
  ++samples_;
}

double PerEquationTimes::BestMicros(std::size_t index) const {
  return best_[index] * kMicrosPerSecond;
}

double PerEquationTimes::MedianMicros() const {
  // A copy, since nth_element reorders and best_ is indexed by equation. Requires at least one
  // equation.
  std::vector<double> sorted = best_;
  const std::size_t middle = sorted.size() / 2;
  std::nth_element(sorted.begin(), sorted.begin() + middle, sorted.end());
  double median = sorted[middle];
  if (sorted.size() % 2 == 0) {
    // With an even count the lower middle value is the largest before middle: for 9, 1, 5, 3 these
    // are 5 and 3, giving 4.
    median = (median + *std::max_element(sorted.begin(), sorted.begin() + middle)) / 2;
  }
  return median * kMicrosPerSecond;
}

double PerEquationTimes::MaxMicros() const { return BestMicros(Slowest()); }

std::size_t PerEquationTimes::Slowest() const {
  return static_cast<std::size_t>(std::max_element(best_.begin(), best_.end()) - best_.begin());
}

double PerEquationTimes::MeanMicros() const {
  return samples_ == 0 ? 0 : total_ / static_cast<double>(samples_) * kMicrosPerSecond;
}

}  // namespace bench
}  // namespace tornal
