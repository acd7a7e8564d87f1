// The roots of a real equation of any degree, each with a proven disc and a multiplicity: the
// batch's answer past degree 30, where the engine's tables end. Zero roots are taken out
// exactly; the others come from the Aberth iteration from the Newton polygon's starts, closed
// under conjugation, and are enclosed by Weierstrass (Gerschgorin) discs. The time grows with
// the square of the degree. Nothing here prints, exits or throws.
//
// What an answer guarantees: roots holds degree roots (an m-fold zero m times), zeros first,
// then the others by real part, each upper root followed by its exact conjugate with the same
// radius. Every connected component of overlapping discs holds exactly as many roots of the
// equation, counted with multiplicity, as it has discs, and each root's multiplicity is that
// number. radius is +inf where no bound could be proven, 0 for the exact zeros. A root whose
// disc is alone in its component and whose im is 0 is a real root.
#ifndef TORNAL_HIGH_DEGREE_HIGH_DEGREE_H_
#define TORNAL_HIGH_DEGREE_HIGH_DEGREE_H_

#include <vector>

namespace tornal {

struct HighDegreeRoot {
  long double re;
  long double im;
  long double radius;
  int multiplicity;
  char test;  // 'R', 'I' or 'E', as HighDegreeTestLetter gives it
};

struct HighDegreeAnswer {
  // The iteration settled every root (the batch's "solved"); otherwise it stopped at its sweep
  // bound and the roots are as it left them, enclosed as far as they allow ("fallback").
  bool settled;
  std::vector<HighDegreeRoot> roots;
};

// coef lowest power first. Requires: coef.size() >= 2, coef.back() != 0, every one finite.
HighDegreeAnswer AnswerHighDegree(const std::vector<long double>& coef);

// The dialogue's test letter at this degree: 'R' where |P(z)| < 10^-10, else 'I' where the
// reversed equation at 1/z is (z != 0), else 'E'; P is the equation multiplied by the power of
// two that puts its largest coefficient in [1, 2) when every one is below 1, as the certified
// answer judges. Unlike the dialogue's residual, a complex z is judged by |P(z)| itself.
// Requires: as AnswerHighDegree.
char HighDegreeTestLetter(const std::vector<long double>& coef, long double re, long double im);

}  // namespace tornal

#endif  // TORNAL_HIGH_DEGREE_HIGH_DEGREE_H_
