#include "batch/batch_written_root.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "common/extended_layout.h"

namespace tornal {
namespace {

// x = M·u with u its last place and 2^63 <= M < 2^64, so x·(2^-64 + 2^-126) is above u/2 and
// below 1.0000001·u even after its own rounding: x plus it rounds to nearest onto x + u, the
// long double just above x (onto infinity past the largest). The product is a normal number
// from this bound on; below it, and for anything not above zero, the library steps.
constexpr long double kLeastSteppedByProduct = 0x1p-16000L;
constexpr long double kStepFactor = 0x1p-64L + 0x1p-126L;

// As std::nextafter(x, infinity), without taking x apart in memory, where a value just
// stored and read back in pieces, or the other way round, stalls the load.
long double NextAbove(long double x) {
  if (x >= kLeastSteppedByProduct) return x + x * kStepFactor;
  return std::nextafter(x, std::numeric_limits<long double>::infinity());
}

}  // namespace

// The written value w is within e_re + e_im of the root's value v, and v within radius of a
// root, so the disc of radius + e_re + e_im around w holds it (|w - v| <= |Re| + |Im|). The
// two additions round to nearest, half an ulp of the sum each at most: one step up covers
// both.
void WriteRoot(const CertifiedRoot& root, WrittenRoot& written) {
  const RoundTripText re = WriteRoundTripDigits(root.re, written.re);
  const RoundTripText im = WriteRoundTripDigits(root.im, written.im);
  written.reLength = static_cast<unsigned char>(re.length);
  written.imLength = static_cast<unsigned char>(im.length);
  written.radiusLength = 0;
  written.radius[0] = '\0';
  const long double rounding = re.error + im.error;
  written.rounding = rounding;
  if (!std::isfinite(root.radius)) return;
  long double radius = root.radius;
  if (rounding > 0) radius = NextAbove(radius + rounding);
  if (std::isfinite(radius)) {
    written.radiusLength = static_cast<unsigned char>(FormatRadiusDigits(radius, written.radius));
  }
}

// The same bits, compared as integers where they lie, not loaded as values.
bool SameBits(const long double& a, const long double& b) {
  const ExtendedLayout x = LayoutOf(a);
  const ExtendedLayout y = LayoutOf(b);
  return x.significand == y.significand && x.biasedExponent == y.biasedExponent &&
         x.negative == y.negative;
}

// The errors of the digits depend on the magnitudes alone, so the radius written is the same.
bool IsMirrorImage(const CertifiedRoot& root, const CertifiedRoot& previous) {
  const ExtendedLayout im = LayoutOf(root.im);
  const ExtendedLayout previousIm = LayoutOf(previous.im);
  return SameBits(root.re, previous.re) && im.significand == previousIm.significand &&
         im.biasedExponent == previousIm.biasedExponent && im.negative != previousIm.negative &&
         SameBits(root.radius, previous.radius);
}

// Whole fields are copied, whatever their length: fixed sizes copy without a call.
void WriteMirrorImage(const WrittenRoot& previous, WrittenRoot& written) {
  written = previous;
  constexpr std::size_t kMoved = sizeof written.im - 1;
  if (previous.im[0] == '-') {
    std::memcpy(written.im, previous.im + 1, kMoved);
    written.imLength = static_cast<unsigned char>(previous.imLength - 1);
  } else {
    written.im[0] = '-';
    std::memcpy(written.im + 1, previous.im, kMoved);
    written.imLength = static_cast<unsigned char>(previous.imLength + 1);
  }
}

WrittenRoots::WrittenRoots(const CertifiedRoot* roots, int count, bool realOnly)
    : roots_(roots), count_(count), realOnly_(realOnly), written_(few_) {
  if (count > kMaxDegree) {
    many_.resize(static_cast<std::size_t>(count));
    written_ = many_.data();
  }
  int previous = -1;
  for (int i = 0; i < count; ++i) {
    const CertifiedRoot& root = roots[i];
    // The rounding WriteRoot would find, without the text.
    if (!Shown(i)) {
      written_[i].rounding = RoundTripDigitsError(root.re) + RoundTripDigitsError(root.im);
      continue;
    }
    // The second root of a conjugate pair takes the first one's digits.
    if (previous >= 0 && IsMirrorImage(root, roots[previous])) {
      WriteMirrorImage(written_[previous], written_[i]);
    } else {
      WriteRoot(root, written_[i]);
    }
    previous = i;
  }
}

}  // namespace tornal
