// The committed set of equations with their certified roots (written by bench/certify_check
// from Arb's roots of the exact 80-bit equations), as the test reads it.
#ifndef TORNAL_TESTS_CERTIFIED_READ_CERTIFIED_SET_H_
#define TORNAL_TESTS_CERTIFIED_READ_CERTIFIED_SET_H_

#include <string>
#include <vector>

#include "engine/engine.h"

namespace tornal {
namespace certified {

// A distinct root: re + i·im is the long double pair nearest it, bound an upper bound on the
// distance between the two (0 where the root is that pair exactly).
struct ReferenceRoot {
  long double re;
  long double im;
  int multiplicity;
  long double bound;
};

struct CertifiedEquation {
  std::string set;
  Polynomial equation;
  std::vector<ReferenceRoot> roots;
};

// The equations of the file; false, with what is wrong in error, where it cannot be read.
bool ReadCertifiedSet(const std::string& path, std::vector<CertifiedEquation>& equations,
                      std::string& error);

}  // namespace certified
}  // namespace tornal

#endif  // TORNAL_TESTS_CERTIFIED_READ_CERTIFIED_SET_H_
