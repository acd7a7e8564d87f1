// The seeded classes of equations the batch's promises are checked on against Arb: random
// integers, coefficients from 2^-16000 to 2^16000, tiny and huge leading coefficients, roots
// near 10^6, complex clusters, products of (x - 2^-i), Wilkinson-type products, repeated
// irrational factors, roots 2^-k apart, integer products with multiple roots, and some of the
// certified answer's classes under "certify/". Every equation is a long double polynomial, so
// written as hexadecimal floats the line is exactly the polynomial checked.
#ifndef TORNAL_CHECKS_BATCH_SETS_H_
#define TORNAL_CHECKS_BATCH_SETS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "equation_sets/equation_sets.h"

namespace tornal {
namespace bench {

// count equations of every class whose name starts with one of the comma-separated prefixes
// in filter (all of them when filter is empty).
std::vector<EquationSet> BatchSets(int count, std::uint64_t seed, const std::string& filter);

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_CHECKS_BATCH_SETS_H_
