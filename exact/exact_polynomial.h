// Polynomials in x with exact rational coefficients, of any degree, and the few operations an
// expansion needs. The cost of each operation grows with the bits of its operands, which
// HeightBits tells before it is done.
#ifndef TORNAL_EXACT_EXACT_POLYNOMIAL_H_
#define TORNAL_EXACT_EXACT_POLYNOMIAL_H_

#include <cstddef>
#include <vector>

#include "exact/exact_number.h"

namespace tornal {

class ExactPolynomial {
 public:
  ExactPolynomial() = default;  // zero

  static ExactPolynomial Constant(const ExactNumber& value);
  static ExactPolynomial PowerOfX(unsigned power);

  // -1 for the zero polynomial.
  long Degree() const;
  bool IsZero() const { return Degree() < 0; }
  // Zero above the degree. Requires: power >= 0.
  ExactNumber Coefficient(long power) const;
  bool CoefficientIsZero(long power) const;
  long NonzeroCount() const;
  // Requires: power >= 0.
  void SetCoefficient(long power, const ExactNumber& value);

  // The bits of the largest numerator over the least common denominator and of that
  // denominator together. A sum's height is at most the two heights added plus one, a
  // product's the two added plus the bits of the shorter length, a power's the exponent times
  // the height and the bits of the length.
  std::size_t HeightBits() const;

  ExactPolynomial& operator+=(const ExactPolynomial& other);
  ExactPolynomial& operator-=(const ExactPolynomial& other);
  ExactPolynomial& operator*=(const ExactPolynomial& other);
  void Negate();
  ExactPolynomial Power(unsigned exponent) const;

 private:
  // Drops the zeros at the top, so that the last coefficient held is the leading one.
  void Trim();

  std::vector<ExactNumber> coef_;  // in increasing powers
};

}  // namespace tornal

#endif  // TORNAL_EXACT_EXACT_POLYNOMIAL_H_
