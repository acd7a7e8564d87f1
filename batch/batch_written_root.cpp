#include "batch/batch_written_root.h"

#include <cmath>
#include <limits>

#include "common/extended_layout.h"

namespace tornal {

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
  if (!std::isfinite(root.radius)) return;
  const long double rounding = re.error + im.error;
  long double radius = root.radius;
  if (rounding > 0) {
    radius += rounding;
    if (radius > 0 && std::isfinite(radius)) {
      radius = NextAbove(radius);
    } else {
      radius = std::nextafter(radius, std::numeric_limits<long double>::infinity());
    }
  }
  if (std::isfinite(radius)) {
    written.radiusLength = static_cast<unsigned char>(FormatRadiusDigits(radius, written.radius));
  }
}

}  // namespace tornal
