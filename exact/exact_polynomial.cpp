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

// Coefficients over their least common denominator, numerator k over Denominator(). Where
// every denominator is 1, as in most lines, the numerators are the coefficients' own and
// nothing is copied. Requires: coef outlives it and is not empty.
class CommonDenominator {
 public:
  explicit CommonDenominator(const std::vector<ExactNumber>& coef) : coef_(coef) {
    const auto integral = [](const ExactNumber& c) {
      return mpz_cmp_ui(mpq_denref(c.Get()), 1) == 0;
    };
    if (std::all_of(coef.begin(), coef.end(), integral)) return;
    mpz_ptr denominator = denominator_.Get();
    mpz_set_ui(denominator, 1);
    for (const ExactNumber& c : coef) mpz_lcm(denominator, denominator, mpq_denref(c.Get()));
    scaled_.resize(coef.size());
    for (std::size_t k = 0; k < coef.size(); ++k) {
      mpz_divexact(scaled_[k].Get(), denominator, mpq_denref(coef[k].Get()));
      mpz_mul(scaled_[k].Get(), scaled_[k].Get(), mpq_numref(coef[k].Get()));
    }
  }

  std::size_t Size() const { return coef_.size(); }
  mpz_srcptr Numerator(std::size_t k) const {
    return scaled_.empty() ? mpq_numref(coef_[k].Get()) : scaled_[k].Get();
  }
  mpz_srcptr Denominator() const {
    return scaled_.empty() ? mpq_denref(coef_[0].Get()) : denominator_.Get();
  }

 private:
  const std::vector<ExactNumber>& coef_;
  std::vector<ExactInteger> scaled_;  // empty when every denominator is 1
  ExactInteger denominator_;
};

// Requires: neither a nor b is empty.
template <typename A, typename B>
std::vector<ExactInteger> IntegerProduct(std::size_t aSize, A a, std::size_t bSize, B b) {
  std::vector<ExactInteger> product(aSize + bSize - 1);
  for (std::size_t i = 0; i < aSize; ++i) {
    if (mpz_sgn(a(i)) == 0) continue;
    for (std::size_t j = 0; j < bSize; ++j) mpz_addmul(product[i + j].Get(), a(i), b(j));
  }
  return product;
}

// numerators[k] / denominator in lowest terms, taking the numerators.
std::vector<ExactNumber> Reduced(std::vector<ExactInteger>& numerators, mpz_srcptr denominator) {
  std::vector<ExactNumber> coef(numerators.size());
  for (std::size_t k = 0; k < coef.size(); ++k) {
    if (mpz_sgn(numerators[k].Get()) == 0) continue;
    const mpq_ptr c = coef[k].Get();
    mpz_swap(mpq_numref(c), numerators[k].Get());
    mpz_set(mpq_denref(c), denominator);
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
  // The zero polynomial: no numerator bits over the denominator 1.
  if (IsZero()) return 1;
  const CommonDenominator form(coef_);
  std::size_t numerator = 0;
  for (std::size_t k = 0; k < form.Size(); ++k) {
    numerator = std::max(numerator, BitCount(form.Numerator(k)));
  }
  return numerator + BitCount(form.Denominator());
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
  const CommonDenominator a(coef_);
  const CommonDenominator b(other.coef_);
  std::vector<ExactInteger> product = IntegerProduct(
      a.Size(), [&](std::size_t k) { return a.Numerator(k); }, b.Size(),
      [&](std::size_t k) { return b.Numerator(k); });
  ExactInteger denominator;
  mpz_mul(denominator.Get(), a.Denominator(), b.Denominator());
  // The leading coefficient is a product of two nonzero ones, so nothing needs trimming.
  coef_ = Reduced(product, denominator.Get());
  return *this;
}

void ExactPolynomial::Negate() {
  for (ExactNumber& c : coef_) {
    if (!c.IsZero()) mpq_neg(c.Get(), c.Get());
  }
}

ExactPolynomial ExactPolynomial::Power(unsigned exponent) const {
  if (exponent == 0) return PowerOfX(0);
  if (IsZero()) return ExactPolynomial();
  const CommonDenominator base(coef_);
  const auto numerators = [](const std::vector<ExactInteger>& n) {
    return [&n](std::size_t k) { return n[k].Get(); };
  };
  std::vector<ExactInteger> square(base.Size());
  for (std::size_t k = 0; k < base.Size(); ++k) mpz_set(square[k].Get(), base.Numerator(k));
  std::vector<ExactInteger> power(1);
  mpz_set_ui(power[0].Get(), 1);
  ExactInteger denominator;
  mpz_pow_ui(denominator.Get(), base.Denominator(), exponent);
  // Squaring halves what is left of the exponent each turn.
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) {
      power = IntegerProduct(power.size(), numerators(power), square.size(), numerators(square));
    }
    if (exponent > 1) {
      square = IntegerProduct(square.size(), numerators(square), square.size(), numerators(square));
    }
  }
  ExactPolynomial result;
  result.coef_ = Reduced(power, denominator.Get());
  return result;
}

void ExactPolynomial::Trim() {
  while (!coef_.empty() && coef_.back().IsZero()) coef_.pop_back();
}

}  // namespace tornal
