// The fixed, seeded sets of equations the benchmarks time and the regression corpus records. Every set is built afresh from its
// seed, so two runs (and two machines) time the very same equations.
#ifndef TORNAL_EQUATION_SETS_EQUATION_SETS_H_
#define TORNAL_EQUATION_SETS_EQUATION_SETS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace tornal {
namespace bench {

struct EquationSet {
  std::string name;  // "random/deg:30", "integer", "worst/multiplier", ...
  std::vector<Polynomial> equations;
};

// The degrees of the random sets, which are also timed with GSL.
constexpr int kRandomDegrees[] = {5, 10, 20, 30};

// Coefficients drawn as the program's random mode draws them (-99..99, sign draw first), the
// leading one drawn again until it is nonzero.
EquationSet RandomSet(int degree, int count, std::uint64_t seed);

// Equations with exact roots: integer, rational, Gaussian-integer pairs, repeated roots
// (multiplicity 2 to 4) and x^k - c. Coefficients fit signed 32-bit integers.
std::vector<EquationSet> ConstructedSets();

// Products of (x - d) with d of two or three decimals, expanded in long double.
std::vector<EquationSet> DecimalSets();

// count products of (x - d), each of a degree uniform in minDegree..maxDegree, with every d
// of two decimals uniform in -5..5, expanded in long double.
// Requires: 1 <= minDegree <= maxDegree <= 30.
EquationSet DecimalProductSet(const std::string& name, int minDegree, int maxDegree, int count,
                              std::uint64_t seed);

// Inputs chosen to make one solve slow, one set per method they aim at.
std::vector<EquationSet> WorstCaseSets();

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_EQUATION_SETS_EQUATION_SETS_H_
