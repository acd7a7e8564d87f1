// The seeded classes of equations the certified answer is checked on against Arb, one set per
// class: random and real-valued coefficients; integer, rational, Gaussian and dyadic roots;
// repeated roots; clusters; Wilkinson-type products; power forms; coefficients scaled by powers
// of two; coefficients of mixed magnitudes; decimal products; and the benchmarks' own fixed
// sets (the constructed ones under "bench/", the worst cases under "worst/").
#ifndef TORNAL_CHECKS_CERTIFY_SETS_H_
#define TORNAL_CHECKS_CERTIFY_SETS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "equation_sets/equation_sets.h"

namespace tornal {
namespace bench {

// The comma-separated prefixes of a --class filter, and whether a class's name starts with
// one of them (every name does when there are none): for the checks' own sets too.
std::vector<std::string> Prefixes(const std::string& filter);
bool Wanted(const std::string& name, const std::vector<std::string>& prefixes);

// The seeded classes' names, in the order CertifySets returns them.
std::vector<std::string> SeededClassNames();

// count equations of every seeded class and every fixed set whose name starts with one of the
// comma-separated prefixes in filter (all of them when filter is empty).
std::vector<EquationSet> CertifySets(int count, std::uint64_t seed, const std::string& filter);

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_CHECKS_CERTIFY_SETS_H_
