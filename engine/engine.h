// The root engine: finds every root, real and complex, of a polynomial equation of degree
// 0 to 30 with real coefficients, in 80-bit extended precision.
//
// What a solve guarantees:
//  - RT.complete == 1: RT.count == degree, and roots[1..count] hold all the roots of the
//    equation, each finite, in the order the methods found them, each tagged with the method
//    that proved it. A complex pair stands in consecutive slots, the root with the positive
//    imaginary part first, except that the roots of an equation in x^k (kSubstitution) come
//    in order of angle, the k roots of each root of the reduced equation together. The slots
//    after the last root are as the caller left them.
//  - RT.complete == 0, RT.count == 0: the solve failed (or the equation was not one the engine
//    takes: a zero leading coefficient, a degree above 30, a non-finite coefficient). The slots
//    up to the equation's degree hold nothing to use (the methods may have written roots there
//    before giving up); those above it are as the caller left them.
// The engine never prints, exits, throws or allocates, and keeps no state between calls.
#ifndef TORNAL_ENGINE_ENGINE_H_
#define TORNAL_ENGINE_ENGINE_H_

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the engine needs the 80-bit extended type with a 64-bit significand");

namespace tornal {

// The largest degree whose roots fit the root table.
constexpr int kMaxDegree = 30;
// Coefficient slots of a polynomial: one more than the root table needs.
constexpr int kCoefficientSlots = 32;

// P(x) = coef[degree]·x^degree + ... + coef[1]·x + coef[0]. Slots above degree mean nothing.
struct Polynomial {
  long double coef[kCoefficientSlots];
  std::uint8_t degree;
};

// The method that proved a root.
enum class Method : std::uint8_t {
  kInteger,       // the integer root scan
  kRational,      // the rational root search
  kGauss,         // the Gaussian-integer search
  kSubstitution,  // the power substitution
  kBairstow,      // Bairstow's iteration
  kSecondDegree,  // the closed form of what is left at degree 2
  kFirstDegree,   // the closed form of what is left at degree 1
};

// How far the exact methods' searches and Bairstow's restarts go before the solve gives up,
// numbered as the front ends number the levels.
enum class Effort : std::uint8_t { kLow = 0, kHigh = 1 };

// The letters of every method's tag.
constexpr int kMethodTagLength = 5;

// The method's tag: "Integ", "Ratnl", "Gauss", "Subst", "Brstw", "SecDg", "FstDg".
const char* MethodTag(Method method);

struct Root {
  long double re;
  long double im;
  Method method;
};

struct RootTable {
  Root roots[kMaxDegree + 1];  // roots[1..count]; slot 0 is unused so slot numbers are root numbers
  std::uint8_t count;
  std::uint8_t complete;
};

// Root k + 1 of RT: the crossing for callers whose own tables count from 0.
inline const Root& ZeroBasedRoot(const RootTable& RT, int k) { return RT.roots[k + 1]; }

// Solves the equation into RT; the equation itself never changes.
void SolvePolynomial(const Polynomial& equation, Effort effort, RootTable& RT);

// The exact methods alone, for a caller that finds the other roots by an iteration of its
// own: the integer scan, the rational and the Gauss search as SolvePolynomial runs them, and
// the closed forms where they leave degree 2 or less. RT.roots[1..RT.count] hold the roots
// they proved, in SolvePolynomial's order; `rest` is the equation with them divided out
// (degree == equation.degree − RT.count; what is left when the equation is not one the engine
// takes, with RT.count == 0). RT.complete == 1 exactly when rest.degree == 0.
void SolveByExactMethods(const Polynomial& equation, Effort effort, RootTable& RT,
                         Polynomial& rest);

// How far x + iy is from being a root of P: |P(x)| when y == 0; otherwise the norm of the
// remainder of P divided by the real quadratic with roots x ± iy, which below degree 2 is P
// itself. Requires: P.degree < kCoefficientSlots; it reads coef[0..degree] and nothing else.
long double ResidualAt(const Polynomial& P, long double x, long double y);

}  // namespace tornal

#endif  // TORNAL_ENGINE_ENGINE_H_
