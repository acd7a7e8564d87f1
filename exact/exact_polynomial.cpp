// The exact polynomial over FLINT's rational polynomials, which keep one common denominator
// and the coefficients in lowest terms with it.
#include "exact/exact_polynomial.h"

#include <flint/fmpz_vec.h>

#include <cstdlib>

namespace tornal {

ExactPolynomial::ExactPolynomial() { fmpq_poly_init(value_); }
ExactPolynomial::ExactPolynomial(const ExactPolynomial& other) {
  fmpq_poly_init(value_);
  fmpq_poly_set(value_, other.value_);
}
ExactPolynomial::ExactPolynomial(ExactPolynomial&& other) noexcept {
  fmpq_poly_init(value_);
  fmpq_poly_swap(value_, other.value_);
}
ExactPolynomial& ExactPolynomial::operator=(const ExactPolynomial& other) {
  fmpq_poly_set(value_, other.value_);
  return *this;
}
ExactPolynomial& ExactPolynomial::operator=(ExactPolynomial&& other) noexcept {
  fmpq_poly_swap(value_, other.value_);
  return *this;
}
ExactPolynomial::~ExactPolynomial() { fmpq_poly_clear(value_); }

ExactPolynomial ExactPolynomial::Constant(const ExactNumber& value) {
  ExactPolynomial constant;
  fmpq_poly_set_fmpq(constant.value_, value.Get());
  return constant;
}

ExactPolynomial ExactPolynomial::PowerOfX(unsigned power) {
  ExactPolynomial monomial;
  fmpq_poly_set_coeff_ui(monomial.value_, power, 1);
  return monomial;
}

long ExactPolynomial::Degree() const { return fmpq_poly_degree(value_); }

ExactNumber ExactPolynomial::Coefficient(long power) const {
  ExactNumber coefficient;
  fmpq_poly_get_coeff_fmpq(coefficient.Get(), value_, power);
  return coefficient;
}

bool ExactPolynomial::CoefficientIsZero(long power) const {
  return power >= fmpq_poly_length(value_) || fmpz_is_zero(fmpq_poly_numref(value_) + power);
}

long ExactPolynomial::NonzeroCount() const {
  long count = 0;
  for (long power = 0; power < fmpq_poly_length(value_); ++power) {
    if (!fmpz_is_zero(fmpq_poly_numref(value_) + power)) ++count;
  }
  return count;
}

void ExactPolynomial::SetCoefficient(long power, const ExactNumber& value) {
  fmpq_poly_set_coeff_fmpq(value_, power, value.Get());
}

std::size_t ExactPolynomial::HeightBits() const {
  const slong numerator = _fmpz_vec_max_bits(fmpq_poly_numref(value_), fmpq_poly_length(value_));
  // A negative count marks a negative coefficient; the bits are its absolute value.
  return static_cast<std::size_t>(std::labs(numerator)) + fmpz_bits(fmpq_poly_denref(value_));
}

ExactPolynomial& ExactPolynomial::operator+=(const ExactPolynomial& other) {
  fmpq_poly_add(value_, value_, other.value_);
  return *this;
}

ExactPolynomial& ExactPolynomial::operator-=(const ExactPolynomial& other) {
  fmpq_poly_sub(value_, value_, other.value_);
  return *this;
}

ExactPolynomial& ExactPolynomial::operator*=(const ExactPolynomial& other) {
  fmpq_poly_mul(value_, value_, other.value_);
  return *this;
}

void ExactPolynomial::Negate() { fmpq_poly_neg(value_, value_); }

ExactPolynomial ExactPolynomial::Power(unsigned exponent) const {
  ExactPolynomial power;
  fmpq_poly_pow(power.value_, value_, exponent);
  return power;
}

}  // namespace tornal
