// The module's entry: the request's text turned into FLINT's polynomial, and its isolation.
#include <string>

#include "isolate/isolate.h"

namespace tornal {
namespace {

// A request the module cannot read gives an incomplete answer, never a guess.
bool ReadCoefficients(const IsolationRequest& request, fmpq_poly_t polynomial) {
  fmpq_t value;
  fmpq_init(value);
  bool read = true;
  for (std::size_t k = 0; k < request.coefficients.size() && read; ++k) {
    read = fmpq_set_str(value, request.coefficients[k].c_str(), 10) == 0;
    if (read) fmpq_poly_set_coeff_fmpq(polynomial, static_cast<slong>(k), value);
  }
  fmpq_clear(value);
  return read && fmpq_poly_degree(polynomial) >= 1;
}

}  // namespace
}  // namespace tornal

extern "C" __attribute__((visibility("default"))) void TornalIsolateRoots(
    const tornal::IsolationRequest* request, tornal::IsolatedRoots* answer) {
  fmpq_poly_t polynomial;
  fmpq_poly_init(polynomial);
  const bool read = tornal::ReadCoefficients(*request, polynomial);
  const bool digitsTaken = request->digits >= 0 && request->digits <= tornal::kMostIsolationDigits;
  if (read && digitsTaken) {
    *answer = tornal::IsolateRoots(polynomial, request->digits, request->which);
  } else {
    *answer = {false, {}};
  }
  fmpq_poly_clear(polynomial);
}
