/*
 * Turns a finite long double into a GMP rational without rounding, compares rationals and writes
 * them in decimal.
 */
#include "exact/exact_text.h"

#include <gmp.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace tornal {

// frexp and ldexp are exact: the significand is the value's 64 bits as an integer.
ExactNumber ExactNumberOf(long double value) {
  ExactNumber exact;
  if (value == 0) return exact;
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &exponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  mpq_ptr q = exact.Get();
  mpz_set_ui(mpq_numref(q), static_cast<unsigned long>(significand));
  mpz_set_ui(mpq_denref(q), 1);
  // For 1.0, frexp gives 0.5 and exponent 1, so the significand is 2^63 and shift is -63; the
  // division cancels the common twos, leaving 1/1.
  const int shift = exponent - 64;
  if (shift >= 0) {
    mpq_mul_2exp(q, q, static_cast<mp_bitcnt_t>(shift));
  } else {
    mpq_div_2exp(q, q, static_cast<mp_bitcnt_t>(-shift));
  }
  if (value < 0) mpq_neg(q, q);
  return exact;
}

bool SameValue(const ExactNumber& a, const ExactNumber& b) {
  // Compares the stored numerators and denominators, so both values must be in lowest terms.
  return mpq_equal(a.Get(), b.Get()) != 0;
}

std::string RationalText(const ExactNumber& value) {
  const std::unique_ptr<char, void (*)(char*)> text(
      mpq_get_str(nullptr, 10, value.Get()), [](char* p) {
        // GMP allocated the string, so its current release function frees it, given the length
        // plus the terminating zero.
        void (*release)(void*, size_t);
        mp_get_memory_functions(nullptr, nullptr, &release);
        release(p, std::char_traits<char>::length(p) + 1);
      });
  return text.get();
}

}  // namespace tornal
