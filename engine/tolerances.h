// The engine's tolerances. Tolerances are absolute, never scaled by the coefficients, and
// each is its own setting even where the values coincide.
#ifndef TORNAL_ENGINE_TOLERANCES_H_
#define TORNAL_ENGINE_TOLERANCES_H_

namespace tornal {

// AddQuadraticRoots: a discriminant at most this in magnitude is a double root.
constexpr long double kDiscriminantTolerance = 1e-10L;
// TryQuadraticFactor: largest remainder coefficient of an accepted quadratic factor.
constexpr long double kQuadraticFactorTolerance = 1e-10L;
// TryRationalCandidate: largest remainder of an accepted real root.
constexpr long double kRationalCandidateTolerance = 1e-10L;
// IntegerizeCoefficients: how far a coefficient may lie from the integer it stands for.
constexpr long double kIntegerTolerance = 1e-6L;
// FindPowerStep's negligible coefficient, and BairstowSolve's converged step.
constexpr long double kNegligibleTolerance = 1e-16L;
// BairstowSolve: a Newton determinant at most this in magnitude is singular.
constexpr long double kBairstowDeterminantTolerance = 1e-10L;

}  // namespace tornal

#endif  // TORNAL_ENGINE_TOLERANCES_H_
