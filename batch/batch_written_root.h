// A certified root as the batch writes it: its parts in round-trip digits and a radius that
// holds the rounding of those digits besides the proven disc.
#ifndef TORNAL_BATCH_BATCH_WRITTEN_ROOT_H_
#define TORNAL_BATCH_BATCH_WRITTEN_ROOT_H_

#include <string_view>

#include "answer/answer.h"
#include "number_text/radius_digits.h"
#include "number_text/round_trip_digits.h"

namespace tornal {

struct WrittenRoot {
  char re[kRoundTripCapacity];
  char im[kRoundTripCapacity];
  char radius[kRadiusCapacity];
  unsigned char reLength;
  unsigned char imLength;
  unsigned char radiusLength;  // 0: the radius is infinite and radius holds no text

  std::string_view Re() const { return {re, reLength}; }
  std::string_view Im() const { return {im, imLength}; }
  // Empty where the radius is infinite.
  std::string_view Radius() const { return {radius, radiusLength}; }
};

// Fills written (each field NUL-terminated).
void WriteRoot(const CertifiedRoot& root, WrittenRoot& written);

// Whether root is the mirror image of previous, as the two roots of a conjugate pair stand one
// after the other: the same bits in the real part and the radius, and in the imaginary part
// but its sign bit.
bool IsMirrorImage(const CertifiedRoot& root, const CertifiedRoot& previous);

// What WriteRoot writes for the mirror image of the root previous was written for: the same
// text, the imaginary part's minus sign put or taken away. Its digits are not made again.
void WriteMirrorImage(const WrittenRoot& previous, WrittenRoot& written);

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_WRITTEN_ROOT_H_
