// A certified root as the batch writes it: its parts in round-trip digits and a radius that
// holds the rounding of those digits besides the proven disc.
#ifndef TORNAL_BATCH_BATCH_WRITTEN_ROOT_H_
#define TORNAL_BATCH_BATCH_WRITTEN_ROOT_H_

#include <string_view>
#include <vector>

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
  // How far the written value is from the root's value at most: the sum of the errors of the
  // two parts' digits.
  long double rounding;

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

// The roots of an answer as written, made once for the check of the written discs and for
// the record: every root's rounding, and the text of those the record shows. Refers to the
// roots, which must outlive it.
class WrittenRoots {
 public:
  // realOnly: the record shows only the roots on the real axis; the others get their
  // rounding alone.
  WrittenRoots(const CertifiedRoot* roots, int count, bool realOnly);
  WrittenRoots(const WrittenRoots&) = delete;
  WrittenRoots& operator=(const WrittenRoots&) = delete;

  const CertifiedRoot* roots() const { return roots_; }
  int count() const { return count_; }
  bool realOnly() const { return realOnly_; }
  // Whether the record shows root i.
  bool Shown(int i) const { return !realOnly_ || roots_[i].im == 0; }
  // Requires: Shown(i) for anything but its rounding.
  const WrittenRoot& operator[](int i) const { return written_[i]; }

 private:
  const CertifiedRoot* roots_;
  int count_;
  bool realOnly_;
  // On the stack up to degree 30: no allocation for an ordinary line. Not cleared: every slot
  // read is filled first.
  WrittenRoot few_[kMaxDegree];
  std::vector<WrittenRoot> many_;
  WrittenRoot* written_;
};

}  // namespace tornal

#endif  // TORNAL_BATCH_BATCH_WRITTEN_ROOT_H_
