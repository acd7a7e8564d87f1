/*
 * Splits the values into real, upper and lower by comparing |im| with reach, evens out the two
 * sides, then returns the real and upper ones in input order.
 */
#include "high_degree/conjugate_closure.h"

#include <algorithm>
#include <cmath>

namespace tornal {

std::vector<Value> ConjugateClosure(const std::vector<Value>& z,
                                    const std::vector<long double>& reach) {
  const std::size_t n = z.size();
  // -1 lower, 0 real, 1 upper.
  std::vector<int> half(n);
  std::vector<std::size_t> upper;
  std::vector<std::size_t> lower;
  for (std::size_t i = 0; i < n; ++i) {
    // Negated so that a NaN in either operand counts as real.
    half[i] = !(std::fabs(z[i].im) > reach[i]) ? 0 : z[i].im > 0 ? 1 : -1;
    if (half[i] == 1) upper.push_back(i);
    if (half[i] == -1) lower.push_back(i);
  }
  std::vector<std::size_t>& fuller = upper.size() > lower.size() ? upper : lower;
  const std::size_t excess = upper.size() > lower.size() ? upper.size() - lower.size()
                                                         : lower.size() - upper.size();
  const auto closeness = [&](std::size_t i) { return std::fabs(z[i].im) / reach[i]; };
  // With 5 upper and 3 lower, excess is 2: the two smallest ratios turn real, leaving 3 pairs.
  // When the other side is empty all turn real, so no selection is needed.
  if (excess < fuller.size()) {
    std::nth_element(fuller.begin(), fuller.begin() + excess, fuller.end(),
                     [&](std::size_t a, std::size_t b) { return closeness(a) < closeness(b); });
  }
  for (std::size_t k = 0; k < excess; ++k) half[fuller[k]] = 0;
  std::vector<Value> halves;
  halves.reserve(n);
  // Dropping the lower values keeps reals plus twice the uppers equal to n, the count PolishHalves
  // requires.
  for (std::size_t i = 0; i < n; ++i) {
    if (half[i] == 0) halves.push_back({z[i].re, 0});
    if (half[i] == 1) halves.push_back(z[i]);
  }
  return halves;
}

}  // namespace tornal
