// The answer to one equation, as both front ends use it: the engine's solve with the program's
// policy around it. An equation and an effort go in; one value comes out, with an outcome, the
// roots, and for every root its method and its test letter.
//
// What an answer guarantees:
//  - outcome kSolved: count == solved.degree and roots[0..count) hold every root of the
//    equation, in the engine's order, each with the method that proved it.
//  - outcome kFallback (certified answer only): the simultaneous iteration did not settle
//    every root the exact methods left, in double precision nor in long double: count ==
//    solved.degree roots, those as the iteration left them, polished and enclosed as far as
//    they allow.
//  - every other outcome: count == 0.
// `solved` is the equation the roots belong to: the equation without its zero leading
// coefficients and, when every coefficient is below 1 in magnitude, multiplied by the power
// of two that puts the largest in [1, 2). It has the same roots as the equation (those of a
// lowered degree aside); the test letters judge against it.
// Nothing here prints, exits, throws or allocates.
#ifndef TORNAL_ANSWER_ANSWER_H_
#define TORNAL_ANSWER_ANSWER_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

enum class Outcome : std::uint8_t {
  kSolved,                 // the cascade found every root
  kGaveUp,                 // the cascade gave up (the plain answer only)
  kFallback,               // the cascade gave up; the simultaneous iteration answered
  kZeroPolynomial,         // every coefficient is 0: every number is a root
  kNonzeroConstant,        // a nonzero constant: no roots
  kNonFiniteCoefficient,   // a coefficient is infinite or NaN
};

// The method that answered a root: the engine's methods, each with its own value, and the
// certified answer's simultaneous iteration where the cascade gave up.
enum class RootMethod : std::uint8_t {
  kInteger = static_cast<std::uint8_t>(Method::kInteger),
  kRational = static_cast<std::uint8_t>(Method::kRational),
  kGauss = static_cast<std::uint8_t>(Method::kGauss),
  kSubstitution = static_cast<std::uint8_t>(Method::kSubstitution),
  kBairstow = static_cast<std::uint8_t>(Method::kBairstow),
  kSecondDegree = static_cast<std::uint8_t>(Method::kSecondDegree),
  kFirstDegree = static_cast<std::uint8_t>(Method::kFirstDegree),
  kSimultaneous,
  // An exact method's value that the polish moved: no method found the value written.
  kPolished,
  // The isolation in exact and multiprecision arithmetic, where 64 bits fell short.
  kIsolation,
};

inline RootMethod RootMethodOf(Method method) { return static_cast<RootMethod>(method); }

// The engine's tag for its methods, "Simul" for the simultaneous iteration, "Polsh" for a
// polished value, "Isoln" for the isolation.
const char* MethodTag(RootMethod method);

struct AnsweredRoot {
  long double re;
  long double im;
  RootMethod method;
  char test;  // 'R', 'I' or 'E', as the dialogue's table prints it
};

struct Answer {
  Outcome outcome;
  Polynomial solved;
  int count;
  AnsweredRoot roots[kMaxDegree];
};

// Requires: equation.degree <= kMaxDegree.
Answer AnswerEquation(const Polynomial& equation, Effort effort);

// A root with a proven disc around it, about re + im·i exactly as stored. Every connected
// component of overlapping discs (|z_i − z_j| <= radius_i + radius_j) holds exactly as many
// roots of the equation, counted with multiplicity, as it has discs; multiplicity is that
// number. The roots of a cluster the arithmetic cannot tell apart may share one value and one
// disc. radius is +inf where no bound could be proven, 0 where the root is proven exact. A
// root whose disc is isolated and centred on the real axis is real, and its im is exactly 0.
struct CertifiedRoot {
  long double re;
  long double im;
  long double radius;
  int multiplicity;
  RootMethod method;
  char test;  // the dialogue's test applied to this re and im
  // The root's slot among the exact methods' roots and then the iteration's, before the pairs
  // were put together.
  int from;
};

// As Answer, never kGaveUp, from a numerical path of its own: the cascade's exact methods and
// its closed forms (SolveByExactMethods), then the simultaneous iteration (kSimultaneous) for
// every root they leave; no Bairstow iteration, no power substitution. The values are polished
// on the equation; roots the exact methods proved keep their values and their tags, and an
// exact method's value that the polish moved is tagged kPolished. In every outcome a complex
// pair stands in consecutive slots, the root with the positive imaginary part first, the two
// exact conjugates with one radius; otherwise the exact methods' roots come first in the
// cascade's order, then the iteration's.
struct CertifiedAnswer {
  Outcome outcome;
  Polynomial solved;
  int count;
  CertifiedRoot roots[kMaxDegree];
};

// Requires: equation.degree <= kMaxDegree.
CertifiedAnswer CertifyEquation(const Polynomial& equation, Effort effort);

// The equation as an answer solves it (Answer::solved), without solving it: for roots found
// another way whose test letters are judged as the answer's would be.
// Requires: equation.degree <= kMaxDegree.
Polynomial EquationAsSolved(const Polynomial& equation);

// The dialogue's test letter of re + im·i against an answer's `solved` equation: what a root
// found some other way shows in the test column.
char TestLetter(const Polynomial& solved, long double re, long double im);

}  // namespace tornal

#endif  // TORNAL_ANSWER_ANSWER_H_
