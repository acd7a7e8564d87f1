// The test letter of a root: whether it satisfies the equation it is an answer to, directly
// or through its reciprocal on the reversed equation. The dialogue's table prints it.
#ifndef TORNAL_ANSWER_VERIFICATION_LETTER_H_
#define TORNAL_ANSWER_VERIFICATION_LETTER_H_

#include "engine/engine.h"

namespace tornal {

// A residual below this (strictly) passes a verification test.
constexpr long double kVerificationTolerance = 1e-10L;

// coef[i] of the result is coef[degree - i] of the equation: its roots are the reciprocals
// of the equation's nonzero roots.
Polynomial ReversedEquation(const Polynomial& equation);

// 'R': re + im·i satisfies the equation; 'I': its reciprocal satisfies the reversed equation;
// 'E': neither. A root exactly 0 has no reciprocal and gets 'E' when the direct test fails.
char VerificationLetter(const Polynomial& equation, const Polynomial& reversed, long double re,
                        long double im);

// The letter of a root that failed the direct test: 'I' or 'E' as above.
char ReciprocalLetter(const Polynomial& reversed, long double re, long double im);

// The test letter of each of answer.roots[0..count), judged against answer.solved: for the
// plain and the certified answer alike.
template <typename AnyAnswer>
void WriteTestLetters(AnyAnswer& answer) {
  // Formed at the first root that fails the direct test: most roots pass it.
  Polynomial reversed;
  bool reversedFormed = false;
  for (int i = 0; i < answer.count; ++i) {
    auto& root = answer.roots[i];
    // The conjugate of the root before takes its letter: both residuals square the imaginary
    // part before using it, so they are the same to the bit.
    if (i > 0 && root.im != 0 && root.re == answer.roots[i - 1].re &&
        root.im == -answer.roots[i - 1].im) {
      root.test = answer.roots[i - 1].test;
      continue;
    }
    if (ResidualAt(answer.solved, root.re, root.im) < kVerificationTolerance) {
      root.test = 'R';
      continue;
    }
    if (!reversedFormed) reversed = ReversedEquation(answer.solved);
    reversedFormed = true;
    root.test = ReciprocalLetter(reversed, root.re, root.im);
  }
}

}  // namespace tornal

#endif  // TORNAL_ANSWER_VERIFICATION_LETTER_H_
