// Equations that make a single solve slow, found by reading the methods' loops and timing
// single solves, each with the effort at which it is timed. The slowest repeats a failing
// nested solve of the power substitution on every pass; the others drive the multiplier
// search of the coefficient integerisation to its limit of a million per coefficient.
#ifndef TORNAL_EQUATION_SETS_WORST_CASES_H_
#define TORNAL_EQUATION_SETS_WORST_CASES_H_

#include <cstdint>
#include <vector>

namespace tornal {
namespace bench {

struct WorstCase {
  const char* name;
  std::uint8_t effort;
  std::vector<long double> coefficients;  // highest power first
};

// R(x²) with R(y) = (y² + a·y + b)² times eleven real linear factors, all coefficients full
// reals. Every pass Bairstow's iteration takes one x² - s off, the remainder is again an
// equation in x², and its nested solve fails on the double pair after the multiplier search
// for its coefficients (twice) and every Bairstow start; the solve fails at the end.
inline const std::vector<long double> kNestedFailsEveryPass = {
    1, 0, 9.89432865998450561396L, 0, 42.4637763494791009578L, 0,
    102.337543697545691988L, 0, 146.427294376163219497L, 0, 106.808475350248166635L, 0,
    -28.4775695550259548283L, 0, -189.487304383265013574L, 0, -288.918086955831729501L, 0,
    -288.14303120542627426L, 0, -212.325441495935712352L, 0, -119.193088376276234458L, 0,
    -50.7566925644156484929L, 0, -15.4152951716191925092L, 0, -2.81095405231405487834L, 0,
    -0.199304761290518861952L};

// Small integers plus 1/p, p a different prime just below a million for every coefficient:
// each coefficient takes its full multiplier search, and the common multiple does not fit,
// in the rational search and again in the Gauss search.
inline const std::vector<long double> kDistinctPrimeFractions = {
    3 + 1 / 999521.0L, 2 + 1 / 999529.0L, 1 + 1 / 999563.0L, 7 + 1 / 999589.0L,
    6 + 1 / 999599.0L, 5 + 1 / 999611.0L, 4 + 1 / 999613.0L, 3 + 1 / 999623.0L,
    2 + 1 / 999631.0L, 1 + 1 / 999653.0L, 7 + 1 / 999667.0L, 6 + 1 / 999671.0L,
    5 + 1 / 999683.0L, 4 + 1 / 999721.0L, 3 + 1 / 999727.0L, 2 + 1 / 999749.0L,
    1 + 1 / 999763.0L, 7 + 1 / 999769.0L, 6 + 1 / 999773.0L, 5 + 1 / 999809.0L,
    4 + 1 / 999853.0L, 3 + 1 / 999863.0L, 2 + 1 / 999883.0L, 1 + 1 / 999907.0L,
    7 + 1 / 999917.0L, 6 + 1 / 999931.0L, 5 + 1 / 999953.0L, 4 + 1 / 999959.0L,
    3 + 1 / 999961.0L, 2 + 1 / 999979.0L, 1 + 1 / 999983.0L};

// The same kind of coefficients on the even powers only: the two searches of the top level,
// then two more in the nested solve of the equation in x².
inline const std::vector<long double> kEvenDistinctPrimeFractions = {
    2 + 1 / 999749.0L, 0, 1 + 1 / 999763.0L, 0, 7 + 1 / 999769.0L, 0, 6 + 1 / 999773.0L, 0,
    5 + 1 / 999809.0L, 0, 4 + 1 / 999853.0L, 0, 3 + 1 / 999863.0L, 0, 2 + 1 / 999883.0L, 0,
    1 + 1 / 999907.0L, 0, 7 + 1 / 999917.0L, 0, 6 + 1 / 999931.0L, 0, 5 + 1 / 999953.0L, 0,
    4 + 1 / 999959.0L, 0, 3 + 1 / 999961.0L, 0, 2 + 1 / 999979.0L, 0, 1 + 1 / 999983.0L};

// R(x²) with R(y) = (y² + y + 3)²·(y - 2)(y - 3)(y - 5)(y - 6)(y - 7), integer coefficients:
// the same failing nested solve on every pass, here with no multiplier search, so that the
// nested scans and Bairstow's exhausted starts are what is timed.
inline const std::vector<long double> kIntegerNestedFails = {
    1, 0, -21, 0, 164, 0, -602, 0, 1278, 0, -2836, 0, 6033, 0, -6345, 0, 7668, 0, -11340};

inline const std::vector<WorstCase> kWorstCases = {
    {"worst/nested fails every pass", 0, kNestedFailsEveryPass},
    {"worst/nested fails every pass", 1, kNestedFailsEveryPass},
    {"worst/distinct prime fractions", 0, kDistinctPrimeFractions},
    {"worst/distinct prime fractions", 1, kDistinctPrimeFractions},
    {"worst/even distinct prime fractions", 0, kEvenDistinctPrimeFractions},
    {"worst/even distinct prime fractions", 1, kEvenDistinctPrimeFractions},
    {"worst/integer nested fails", 0, kIntegerNestedFails},
    {"worst/integer nested fails", 1, kIntegerNestedFails},
};

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_EQUATION_SETS_WORST_CASES_H_
