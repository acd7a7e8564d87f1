// The power substitution: the cascade asks FindPowerStep whether the remainder is a
// polynomial in x^k, solves the reduced equation in y = x^k by a nested solve and turns each
// of its roots back into k roots in x with AddKthRoots.
#include "engine/power_substitution.h"

#include <cmath>

#include "common/math_constants.h"
#include "engine/integer_arithmetic.h"
#include "engine/tolerances.h"

namespace tornal {
namespace {

// The long double values nearest to these angles.
constexpr long double kHalfPi = 1.570796326794896619231321691639751442L;
constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kThreeHalfPi = 4.712388980384689857693965074919254326L;

// Room for the run counters; runs are separated by at least one other coefficient, so a
// polynomial of degree 30 closes at most 15 of them.
constexpr int kMaxRuns = 30;

}  // namespace

std::optional<std::uint8_t> FindPowerStep(const Polynomial& P) {
  const int n = P.degree;

  // counter[j]: length of the j-th run of negligible coefficients, in increasing powers.
  int counter[kMaxRuns + 1] = {};
  int i = 0;
  int j = 1;
  while (i < n && j <= kMaxRuns) {
    while (i <= n && std::fabs(P.coef[i]) < kNegligibleTolerance) {
      ++counter[j];
      ++i;
    }
    // A run that reaches the leading coefficient leaves no equation in x^k.
    if (i > n) return std::nullopt;
    if (counter[j] == 0) {
      ++i;
    } else {
      ++j;  // the coefficient that closed the run is passed in the next round
    }
  }
  if (j == 1) return std::nullopt;

  int step = counter[1] + 1;
  for (int r = 2; r < j; ++r) step = Gcd(counter[r] + 1, step);

  // A coefficient of magnitude exactly the tolerance counts in the scan but not in the check
  // below, so the runs can propose a step of 1 or one that does not divide the degree.
  if (step < 2 || n % step != 0) return std::nullopt;
  // The runs only propose k: every coefficient off the multiples of k must be negligible.
  for (i = 0; i <= n; ++i) {
    if (i % step != 0 && std::fabs(P.coef[i]) > kNegligibleTolerance) return std::nullopt;
  }
  return static_cast<std::uint8_t>(step);
}

PolarForm PolarFormOf(long double re, long double im) {
  const long double modulus = std::sqrt(re * re + im * im);
  long double angle = 0;
  if (re == 0) {
    if (im > 0) angle = kHalfPi;
    if (im < 0) angle = kThreeHalfPi;
  }
  if (im == 0) angle = re >= 0 ? 0.0L : kPi;
  if (re > 0 && im > 0) angle = std::atan(im / re);
  if (re > 0 && im < 0) angle = std::atan(im / re) + kTwoPi;
  if (re < 0 && im != 0) angle = std::atan(im / re) + kPi;
  return PolarForm{modulus, angle};
}

void AddKthRoots(WorkingSolve& work, long double re, long double im, std::uint8_t k) {
  const PolarForm y = PolarFormOf(re, im);
  const long double r = y.modulus;
  const long double theta = y.angle;
  // A real y has theta exactly 0 or π; then the angle (2j·π + theta)/k is a whole multiple
  // of π exactly when k divides 2j (theta = 0) or 2j + 1 (theta = π).
  const bool yIsReal = im == 0;
  const int halfTurns = yIsReal && re < 0 ? 1 : 0;
  // Only rounding in the nested solve yields y = 0, whose k-th roots are all 0.
  const long double rho = r == 0 ? 0.0L : std::exp(std::log(r) / k);
  for (int j = 1; j <= k; ++j) {
    const long double phi = (2 * j * kPi + theta) / k;
    const bool onRealAxis = yIsReal && (2 * j + halfTurns) % k == 0;
    work.AppendRoot(r == 0 ? 0.0L : std::cos(phi) * rho,
                    r == 0 || onRealAxis ? 0.0L : std::sin(phi) * rho, Method::kSubstitution);
  }
}

}  // namespace tornal
