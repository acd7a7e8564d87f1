// A certified answer checked against the certified roots of the same equation: every reference
// root inside a disc, every connected component of overlapping discs holding exactly as many
// roots (with multiplicity) as it has discs, and the figures of how close and how tight.
#ifndef TORNAL_CHECKS_CHECK_DISCS_H_
#define TORNAL_CHECKS_CHECK_DISCS_H_

#include <string>
#include <vector>

#include "answer/answer.h"
#include "checks/reference_roots.h"

namespace tornal {
namespace bench {

// A root of multiplicity >= 2 whose component holds that root alone.
struct MultipleRoot {
  int multiplicity;
  double radius;          // the largest radius of the component's discs
  double relativeRadius;  // radius / |root|
};

struct DiscCheck {
  std::vector<std::string> violations;
  // Isolated discs holding one simple root: |z - root| / |root| and radius / |root|.
  std::vector<double> errors;
  std::vector<double> radii;
  std::vector<MultipleRoot> multiples;
  int infiniteRadii = 0;
  // Overlaps and inclusions the balls could not decide; an undecided overlap counts as none,
  // which keeps the count check sound, an undecided inclusion as a violation.
  int undecided = 0;
  // Isolated discs that hold a real root and reach the real axis, with an imaginary part not 0.
  int realWithImaginaryPart = 0;
};

// Requires: answer is CertifyEquation's answer to P, reference holds P's roots.
DiscCheck CheckDiscs(const Polynomial& P, const CertifiedAnswer& answer,
                     const ReferenceRoots& reference);

// The equation as hexadecimal coefficients, highest power first.
std::string HexEquation(const Polynomial& P);

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_CHECKS_CHECK_DISCS_H_
