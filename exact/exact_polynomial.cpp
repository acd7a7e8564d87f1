// The exact polynomial as its coefficients, each a rational in lowest terms. Products and
// powers are done on integers over a common denominator, schoolbook, plenty at the degrees a
// line allows, and reduced to lowest terms once at the end.
#include "exact/exact_polynomial.h"

#include <gmp.h>

#include <algorithm>
#include <utility>

#include "exact/exact_integer.h"

namespace tornal {
namespace {

// Coefficient k is numerators[k] / denominator, the least common denominator when made by
// OverCommonDenominator.
struct CommonDenominator {
  std::vector<ExactInteger> numerators;
  ExactInteger denominator;
};

CommonDenominator OverCommonDenominator(const std::vector<ExactNumber>& coef) {
  CommonDenominator form{std::vector<ExactInteger>(coef.size()), ExactInteger()};
  mpz_ptr denominator = form.denominator.Get();
  mpz_set_ui(denominator, 1);
  for (const ExactNumber& c : coef) mpz_lcm(denominator, denominator, mpq_denref(c.Get()));
  for (std::size_t k = 0; k < coef.size(); ++k) {
    mpz_ptr numerator = form.numerators[k].Get();
    mpz_divexact(numerator, denominator, mpq_denref(coef[k].Get()));
    mpz_mul(numerator, numerator, mpq_numref(coef[k].Get()));
  }
  return form;
}

// Requires: neither a nor b is empty.
std::vector<ExactInteger> IntegerProduct(const std::vector<ExactInteger>& a,
                                         const std::vector<ExactInteger>& b) {
  std::vector<ExactInteger> product(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (mpz_sgn(a[i].Get()) == 0) continue;
    for (std::size_t j = 0; j < b.size(); ++j) {
      mpz_addmul(product[i + j].Get(), a[i].Get(), b[j].Get());
    }
  }
  return product;
}

// The coefficients in lowest terms, taking the numerators from form.
std::vector<ExactNumber> Reduced(CommonDenominator& form) {
  std::vector<ExactNumber> coef(form.numerators.size());
  for (std::size_t k = 0; k < coef.size(); ++k) {
    mpq_ptr c = coef[k].Get();
    mpz_swap(mpq_numref(c), form.numerators[k].Get());
    mpz_set(mpq_denref(c), form.denominator.Get());
    mpq_canonicalize(c);
  }
  return coef;
}

}  // namespace

ExactPolynomial ExactPolynomial::Constant(const ExactNumber& value) {
  ExactPolynomial constant;
  constant.SetCoefficient(0, value);
  return constant;
}

ExactPolynomial ExactPolynomial::PowerOfX(unsigned power) {
  ExactPolynomial monomial;
  monomial.coef_.resize(power + std::size_t{1});
  mpq_set_ui(monomial.coef_.back().Get(), 1, 1);
  return monomial;
}

long ExactPolynomial::Degree() const { return static_cast<long>(coef_.size()) - 1; }

ExactNumber ExactPolynomial::Coefficient(long power) const {
  return power <= Degree() ? coef_[power] : ExactNumber();
}

bool ExactPolynomial::CoefficientIsZero(long power) const {
  return power > Degree() || coef_[power].IsZero();
}

long ExactPolynomial::NonzeroCount() const {
  return std::count_if(coef_.begin(), coef_.end(),
                       [](const ExactNumber& c) { return !c.IsZero(); });
}

void ExactPolynomial::SetCoefficient(long power, const ExactNumber& value) {
  if (power > Degree()) {
    if (value.IsZero()) return;
    coef_.resize(power + std::size_t{1});
  }
  coef_[power] = value;
  Trim();
}

std::size_t ExactPolynomial::HeightBits() const {
  const CommonDenominator form = OverCommonDenominator(coef_);
  std::size_t numerator = 0;
  for (const ExactInteger& n : form.numerators) numerator = std::max(numerator, BitCount(n.Get()));
  return numerator + BitCount(form.denominator.Get());
}

ExactPolynomial& ExactPolynomial::operator+=(const ExactPolynomial& other) {
  if (other.coef_.size() > coef_.size()) coef_.resize(other.coef_.size());
  for (std::size_t power = 0; power < other.coef_.size(); ++power) {
    coef_[power] += other.coef_[power];
  }
  Trim();
  return *this;
}

ExactPolynomial& ExactPolynomial::operator-=(const ExactPolynomial& other) {
  if (other.coef_.size() > coef_.size()) coef_.resize(other.coef_.size());
  for (std::size_t power = 0; power < other.coef_.size(); ++power) {
    coef_[power] -= other.coef_[power];
  }
  Trim();
  return *this;
}

ExactPolynomial& ExactPolynomial::operator*=(const ExactPolynomial& other) {
  if (IsZero() || other.IsZero()) {
    coef_.clear();
    return *this;
  }
  const CommonDenominator a = OverCommonDenominator(coef_);
  const CommonDenominator b = OverCommonDenominator(other.coef_);
  CommonDenominator product{IntegerProduct(a.numerators, b.numerators), ExactInteger()};
  mpz_mul(product.denominator.Get(), a.denominator.Get(), b.denominator.Get());
  // The leading coefficient is a product of two nonzero ones, so nothing needs trimming.
  coef_ = Reduced(product);
  return *this;
}

void ExactPolynomial::Negate() {
  for (ExactNumber& c : coef_) mpq_neg(c.Get(), c.Get());
}

ExactPolynomial ExactPolynomial::Power(unsigned exponent) const {
  if (exponent == 0) return PowerOfX(0);
  if (IsZero()) return ExactPolynomial();
  CommonDenominator square = OverCommonDenominator(coef_);
  CommonDenominator power{std::vector<ExactInteger>(1), ExactInteger()};
  mpz_set_ui(power.numerators[0].Get(), 1);
  mpz_pow_ui(power.denominator.Get(), square.denominator.Get(), exponent);
  // Squaring halves what is left of the exponent each turn.
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) power.numerators = IntegerProduct(power.numerators, square.numerators);
    if (exponent > 1) square.numerators = IntegerProduct(square.numerators, square.numerators);
  }
  ExactPolynomial result;
  result.coef_ = Reduced(power);
  return result;
}

void ExactPolynomial::Trim() {
  while (!coef_.empty() && coef_.back().IsZero()) coef_.pop_back();
}

}  // namespace tornal
