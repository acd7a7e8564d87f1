// The module's entry: the request's text turned into FLINT's polynomial, and its isolation.
#include <cstdlib>
#include <string>

#include "isolate/isolate.h"

namespace tornal {
namespace {

constexpr long kMostTwoExponent = 1L << 20;

// "p/q", or "m*2^k" for m times 2 to the k.
bool ReadRational(const std::string& text, fmpq_t value) {
  const std::size_t power = text.find("*2^");
  if (power == std::string::npos) return fmpq_set_str(value, text.c_str(), 10) == 0;
  if (fmpq_set_str(value, text.substr(0, power).c_str(), 10) != 0) return false;
  char* end = nullptr;
  const long exponent = std::strtol(text.c_str() + power + 3, &end, 10);
  if (*end != '\0' || end == text.c_str() + power + 3) return false;
  // No long double needs more; a larger one would only cost memory.
  if (exponent > kMostTwoExponent || exponent < -kMostTwoExponent) return false;
  if (exponent >= 0) {
    fmpq_mul_2exp(value, value, static_cast<ulong>(exponent));
  } else {
    fmpq_div_2exp(value, value, static_cast<ulong>(-exponent));
  }
  return true;
}

// A request the module cannot read gives an incomplete answer, never a guess.
bool ReadCoefficients(const IsolationRequest& request, fmpq_poly_t polynomial) {
  fmpq_t value;
  fmpq_init(value);
  bool read = true;
  for (std::size_t k = 0; k < request.coefficients.size() && read; ++k) {
    read = ReadRational(request.coefficients[k], value);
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
