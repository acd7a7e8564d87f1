// The high-degree answer held against the isolation's roots, found exactly from the long
// double coefficients: every reference root lies in a disc, and every disc alone in its
// component holds exactly one.
#ifndef TORNAL_TESTS_HIGH_DEGREE_REFERENCE_H_
#define TORNAL_TESTS_HIGH_DEGREE_REFERENCE_H_

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "high_degree/high_degree.h"
#include "isolate/isolate.h"

namespace tornal {

// Seeded integer coefficients from -99 to 99, lowest power first, the leading one nonzero.
inline std::vector<long double> RandomCoefficients(int degree, unsigned seed) {
  std::mt19937 draw(seed);
  std::uniform_int_distribution<int> value(-99, 99);
  std::vector<long double> c(static_cast<std::size_t>(degree) + 1);
  for (long double& a : c) a = value(draw);
  if (c.back() == 0) c.back() = 1;
  return c;
}

// Every long double is a dyadic rational, so the isolation sees the equation exactly.
inline IsolatedRoots ReferenceRoots(const std::vector<long double>& c) {
  fmpq_poly_t p;
  fmpq_poly_init(p);
  fmpq_t q;
  fmpq_init(q);
  for (std::size_t k = 0; k < c.size(); ++k) {
    int e = 0;
    const long double f = std::frexp(c[k], &e);
    fmpq_set_ui(q, static_cast<ulong>(std::ldexp(std::fabs(f), 64)), 1);
    if (f < 0) fmpq_neg(q, q);
    if (e - 64 >= 0) {
      fmpq_mul_2exp(q, q, static_cast<ulong>(e - 64));
    } else {
      fmpq_div_2exp(q, q, static_cast<ulong>(64 - e));
    }
    fmpq_poly_set_coeff_fmpq(p, static_cast<long>(k), q);
  }
  IsolatedRoots roots = IsolateRoots(p, 0, RootSet::kAll);
  fmpq_clear(q);
  fmpq_poly_clear(p);
  return roots;
}

// The reference root within the disc, its own radius and the reading of its digits covered.
inline bool Holds(const HighDegreeRoot& disc, const IsolatedRoot& root) {
  const long double re = std::strtold(root.re.c_str(), nullptr);
  const long double im = std::strtold(root.im.c_str(), nullptr);
  const long double slack = std::strtold(root.radius.c_str(), nullptr) +
                            0x1p-60L * (std::fabs(re) + std::fabs(im)) + 0x1p-16000L;
  return std::hypot(re - disc.re, im - disc.im) <= disc.radius + slack;
}

inline void ExpectDiscsHoldTheRoots(const HighDegreeAnswer& answer, const IsolatedRoots& ref) {
  ASSERT_TRUE(ref.complete);
  for (const IsolatedRoot& root : ref.roots) {
    bool held = false;
    for (const HighDegreeRoot& disc : answer.roots) held = held || Holds(disc, root);
    EXPECT_TRUE(held) << root.re << " " << root.im;
  }
  for (std::size_t i = 0; i < answer.roots.size(); ++i) {
    if (answer.roots[i].multiplicity != 1) continue;
    int inside = 0;
    for (const IsolatedRoot& root : ref.roots) {
      if (Holds(answer.roots[i], root)) inside += root.multiplicity;
    }
    EXPECT_EQ(inside, 1) << "disc " << i;
  }
}

}  // namespace tornal

#endif  // TORNAL_TESTS_HIGH_DEGREE_REFERENCE_H_
