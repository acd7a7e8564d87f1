/*
 * Gives a root its test letter: the direct residual decides first, and only a failure there tries
 * the reciprocal on the reversed equation.
 */
#include "answer/verification_letter.h"

#include "answer/answer.h"

namespace tornal {

Polynomial ReversedEquation(const Polynomial& equation) {
  Polynomial reversed{};
  reversed.degree = equation.degree;
  for (int i = 0; i <= equation.degree; ++i) reversed.coef[i] = equation.coef[equation.degree - i];
  return reversed;
}

char VerificationLetter(const Polynomial& equation, const Polynomial& reversed, long double re,
                        long double im) {
  if (ResidualAt(equation, re, im) < kVerificationTolerance) return 'R';
  return ReciprocalLetter(reversed, re, im);
}

char ReciprocalLetter(const Polynomial& reversed, long double re, long double im) {
  // Must come first: for a zero root the branch below would divide by zero.
  if (re == 0 && im == 0) return 'E';
  long double wRe, wIm;
  if (im == 0) {
    wRe = 1 / re;
    wIm = 0;
  } else {
    // The reciprocal is the conjugate over the squared modulus: 3 + 4i has m = 25 and gives 0.12 -
    // 0.16i.
    const long double m = re * re + im * im;
    wRe = re / m;
    wIm = (-im) / m;
  }
  return ResidualAt(reversed, wRe, wIm) < kVerificationTolerance ? 'I' : 'E';
}

char TestLetter(const Polynomial& solved, long double re, long double im) {
  return VerificationLetter(solved, ReversedEquation(solved), re, im);
}

}  // namespace tornal
