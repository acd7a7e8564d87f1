// The committed set of equations with their certified roots (written by checks/certify_check
// from Arb's roots of the exact 80-bit equations), as the test reads it.
#ifndef TORNAL_TESTS_CERTIFIED_READ_CERTIFIED_SET_H_
#define TORNAL_TESTS_CERTIFIED_READ_CERTIFIED_SET_H_

#include <string>
#include <vector>

#include "engine/engine.h"

namespace tornal {
namespace certified {

// A distinct root, close to (reHi + reLo) + i·(imHi + imLo): bound is an upper bound on the
// distance, 0 where the root is (reHi, imHi) exactly. The .Hi parts are long doubles at the
// root, the .Lo parts the rest to some 20 bits.
struct ReferenceRoot {
  long double reHi;
  long double reLo;
  long double imHi;
  long double imLo;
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
