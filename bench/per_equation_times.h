// The time of each equation of a set over the passes of one run: its best pass stands for it,
// so a pass disturbed by the system does not make an equation look slow.
#ifndef TORNAL_BENCH_PER_EQUATION_TIMES_H_
#define TORNAL_BENCH_PER_EQUATION_TIMES_H_

#include <cstddef>
#include <vector>

namespace tornal {
namespace bench {

class PerEquationTimes {
 public:
  explicit PerEquationTimes(std::size_t count);

  // Requires: index < count.
  void Record(std::size_t index, double seconds);

  // The best time of one equation in microseconds. Requires: index < count.
  double BestMicros(std::size_t index) const;
  // Over the equations, of their best times, in microseconds. Require: count >= 1.
  double MedianMicros() const;
  double MaxMicros() const;
  // The index of the slowest equation.
  std::size_t Slowest() const;
  // Every recorded solve, not only the best ones.
  double MeanMicros() const;

 private:
  std::vector<double> best_;
  double total_ = 0;
  std::size_t samples_ = 0;
};

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_BENCH_PER_EQUATION_TIMES_H_
