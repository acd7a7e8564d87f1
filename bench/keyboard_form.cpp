/*
 * Writes a polynomial as text and reads it back, both from the highest power down to the constant,
 * while coef is indexed by power.
 */
#include "bench/keyboard_form.h"

#include <iomanip>
#include <limits>

namespace tornal {
namespace bench {

void WriteKeyboardForm(std::ostream& out, const Polynomial& P) {
  out << static_cast<int>(P.degree) << '\n';
  const auto flags = out.flags();
  const auto precision = out.precision(std::numeric_limits<long double>::max_digits10);
  for (int i = P.degree; i >= 0; --i) out << P.coef[i] << (i > 0 ? " " : "\n");
  out.precision(precision);
  out.flags(flags);
  out << '\n';
}

bool ReadKeyboardForm(std::istream& in, Polynomial& P) {
  int degree = 0;
  // Checked before the narrowing to eight bits, and before P is touched; a coefficient that fails
  // later leaves P partly overwritten.
  if (!(in >> degree) || degree < 0 || degree > kMaxDegree) return false;
  P.degree = static_cast<std::uint8_t>(degree);
  for (int i = degree; i >= 0; --i) {
    if (!(in >> P.coef[i])) return false;
  }
  return true;
}

}  // namespace bench
}  // namespace tornal
