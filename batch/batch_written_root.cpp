#include "batch/batch_written_root.h"

#include <cmath>
#include <limits>

namespace tornal {

// The written value w is within e_re + e_im of the root's value v, and v within radius of a
// root, so the disc of radius + e_re + e_im around w holds it (|w - v| <= |Re| + |Im|). The
// two additions round to nearest, half an ulp of the sum each at most: one step up covers
// both.
WrittenRoot WriteRoot(const CertifiedRoot& root) {
  WrittenRoot written{};
  FormatRoundTripDigits(root.re, written.re);
  FormatRoundTripDigits(root.im, written.im);
  written.bounded = std::isfinite(root.radius);
  if (!written.bounded) return written;
  const long double rounding = RoundTripDigitsError(root.re) + RoundTripDigitsError(root.im);
  long double radius = root.radius;
  if (rounding > 0) {
    radius = std::nextafter(radius + rounding, std::numeric_limits<long double>::infinity());
  }
  written.bounded = std::isfinite(radius);
  if (written.bounded) FormatRadiusDigits(radius, written.radius);
  return written;
}

}  // namespace tornal
