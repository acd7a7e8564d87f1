// The certified answer: outcomes, exact roots with radius 0 and their multiplicity, discs that
// hold the known roots, real roots written real, and the dialogue's values left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "answer/answer.h"
#include "tests/polynomial_of.h"

namespace tornal {
namespace {

struct Known {
  long double re;
  long double im;
  int multiplicity;
};

struct Case {
  const char* name;
  std::vector<long double> coefficients;  // highest power first
  std::vector<Known> roots;
  bool exact;  // every radius 0
};

// Every known root lies in a disc whose component has its multiplicity in discs.
void ExpectHeld(const CertifiedAnswer& a, const Case& c) {
  for (const Known& k : c.roots) {
    bool held = false;
    for (int i = 0; i < a.count && !held; ++i) {
      const CertifiedRoot& r = a.roots[i];
      held = std::hypot(r.re - k.re, r.im - k.im) <= r.radius && r.multiplicity == k.multiplicity;
    }
    EXPECT_TRUE(held) << c.name << ": no disc of multiplicity " << k.multiplicity << " holds "
                      << static_cast<double>(k.re) << " + " << static_cast<double>(k.im) << "i";
  }
}

TEST(CertifyEquationTest, DiscsHoldTheRoots) {
  const Case cases[] = {
      // Exact roots: radius 0 and the multiplicity counted in integers.
      {"triple integer root", {1, -6, 12, -8}, {{2, 0, 3}}, true},
      {"Gaussian pair twice", {1, 0, 2, 0, 1}, {{0, 1, 2}, {0, -1, 2}}, true},
      {"zero roots", {1, -1, 0, 0}, {{0, 0, 2}, {1, 0, 1}}, true},
      // Simple roots of a rounded equation, and the cluster the dialogue prints as 1 thrice.
      {"sqrt 2",
       {1, 0, -2},
       {{1.41421356237309504880L, 0, 1}, {-1.41421356237309504880L, 0, 1}},
       false},
      {"near-triple root",
       {1, -3, 3, -0.99999999999L},
       {{0.99978455653175206L, 0, 1},
        {1.0001077217342758L, 0.00018657951684585L, 1},
        {1.0001077217342758L, -0.00018657951684585L, 1}},
       false},
  };
  for (const Case& c : cases) {
    const CertifiedAnswer a = CertifyEquation(PolynomialOf(c.coefficients), Effort::kHigh);
    ASSERT_EQ(a.outcome, Outcome::kSolved) << c.name;
    ASSERT_EQ(a.count, static_cast<int>(c.coefficients.size()) - 1) << c.name;
    ExpectHeld(a, c);
    for (int i = 0; i < a.count; ++i) {
      if (c.exact) {
        EXPECT_EQ(a.roots[i].radius, 0) << c.name;
      }
      EXPECT_TRUE(a.roots[i].radius < 1e-9L) << c.name;
    }
  }
}

// A real root isolated on the axis is written with im exactly 0.
TEST(CertifyEquationTest, IsolatedRealRootsAreReal) {
  const CertifiedAnswer a = CertifyEquation(PolynomialOf({1, 0, -2, 0.5L}), Effort::kLow);
  ASSERT_EQ(a.count, 3);
  for (int i = 0; i < a.count; ++i) {
    EXPECT_EQ(a.roots[i].im, 0) << i;
    EXPECT_EQ(a.roots[i].multiplicity, 1) << i;
  }
}

// Lines the cascade gives up on at both efforts: the simultaneous iteration settles them, every
// root it found tagged Simul, in discs that hold the roots.
TEST(CertifyEquationTest, SimultaneousIterationAnswersWhereTheCascadeGivesUp) {
  const long double im = std::sqrt(11.0L) / 2;
  const Case cases[] = {
      {"(x² + x + 3)⁴",
       {1, 4, 18, 40, 91, 120, 162, 108, 81},
       {{-0.5L, im, 4}, {-0.5L, -im, 4}},
       false},
      // x³(x + 0.542)³ with rounded coefficients: the zero roots proven exact beside the cluster.
      {"x³ beside a rounded triple root",
       {1, 1.626L, 0.881292L, 0.159220088L, 0, 0, 0},
       {{0, 0, 3}},
       false},
  };
  for (const Case& c : cases) {
    for (Effort effort : {Effort::kLow, Effort::kHigh}) {
      SCOPED_TRACE(effort == Effort::kLow ? "effort 0" : "effort 1");
      const Polynomial P = PolynomialOf(c.coefficients);
      ASSERT_EQ(AnswerEquation(P, effort).outcome, Outcome::kGaveUp) << c.name;
      const CertifiedAnswer a = CertifyEquation(P, effort);
      ASSERT_EQ(a.outcome, Outcome::kSolved) << c.name;
      ASSERT_EQ(a.count, P.degree) << c.name;
      ExpectHeld(a, c);
      for (int i = 0; i < a.count; ++i) {
        const bool zero = a.roots[i].re == 0 && a.roots[i].im == 0;
        EXPECT_EQ(a.roots[i].method, zero ? RootMethod::kInteger : RootMethod::kSimultaneous)
            << c.name << " " << i;
        EXPECT_TRUE(a.roots[i].radius < 1e-5L) << c.name << " " << i;
        EXPECT_EQ(a.roots[i].test, 'R') << c.name << " " << i;
      }
    }
  }
}

// Coefficients far apart in magnitude, where evaluations and Taylor shifts overflow and the
// plain values are all noise: every value finite, and a radius (+inf where none is proven).
TEST(CertifyEquationTest, ExtremeCoefficientsGetHonestAnswers) {
  std::vector<long double> taylorOverflow(24, 0);  // 0.2x²³ − 4.8e4547·x²⁰ + x¹⁹
  taylorOverflow[0] = 0xc.ccccccccccccccdp-6L;
  taylorOverflow[3] = -0x8.6020004020002p+15104L;
  taylorOverflow[4] = 1;
  const std::vector<long double> taylorNaN = {1,
                                              -210,
                                              20615,
                                              -1256850,
                                              53327946,
                                              -1672280820,
                                              40171771630,
                                              -0xa.e9350000006p-10738L,
                                              0xb.1359791819d2392p-10L,
                                              0,
                                              0,
                                              0,
                                              0x8.006c02df6a0c553p+11614L,
                                              0,
                                              0,
                                              0,
                                              0xc.1d8680006c43194p+14544L,
                                              2147483535,
                                              6,
                                              0,
                                              0xc.036dfee308d1536p-16380L};
  const long double c = 0xe.06060606060606p+8286L;
  std::vector<long double> noiseDerivative(17, 0);  // C·x¹²(x + 1)²(x² − x + 1) + …
  noiseDerivative[0] = noiseDerivative[1] = noiseDerivative[3] = noiseDerivative[4] = c;
  noiseDerivative[2] = 2147483550;
  noiseDerivative[5] = 0x0.00200fe02000202p-16385L;
  for (const auto& coefficients : {taylorOverflow, taylorNaN, noiseDerivative}) {
    const CertifiedAnswer a = CertifyEquation(PolynomialOf(coefficients), Effort::kHigh);
    ASSERT_TRUE(a.outcome == Outcome::kSolved || a.outcome == Outcome::kFallback);
    ASSERT_EQ(a.count, static_cast<int>(coefficients.size()) - 1);
    for (int i = 0; i < a.count; ++i) {
      const CertifiedRoot& r = a.roots[i];
      EXPECT_TRUE(std::isfinite(r.re) && std::isfinite(r.im)) << a.count << " " << i;
      EXPECT_GE(r.radius, 0) << a.count << " " << i;
      EXPECT_TRUE(r.multiplicity >= 1 && r.multiplicity <= a.count) << a.count << " " << i;
    }
  }
}

// The outcomes without roots are the plain answer's.
// An exact method's tag stays where its value is the one written, and gives way to Polsh where
// the polish moved it; the roots of x^k + c come paired, not in order of angle.
TEST(CertifyEquationTest, TagsSayWhoFoundTheValueWritten) {
  struct TagCase {
    const char* name;
    std::vector<long double> coefficients;
    std::vector<RootMethod> methods;
  };
  const TagCase cases[] = {
      {"integer roots proven", {1, -3, 2}, {RootMethod::kInteger, RootMethod::kInteger}},
      {"not the rational the search took",
       {1, 0, -1e-20L},
       {RootMethod::kPolished, RootMethod::kPolished}},
      {"a near triple root moved far",
       {1, -3, 3, -0.99999999999L},
       {RootMethod::kPolished, RootMethod::kPolished, RootMethod::kPolished}},
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CertifiedAnswer a = CertifyEquation(PolynomialOf(c.coefficients), Effort::kHigh);
    ASSERT_EQ(a.count, static_cast<int>(c.methods.size()));
    for (int i = 0; i < a.count; ++i) EXPECT_EQ(a.roots[i].method, c.methods[i]) << i;
  }
  const CertifiedAnswer power =
      CertifyEquation(PolynomialOf({1, 0, 0, 0, 0, 0, 0, 0, -2}), Effort::kHigh);
  ASSERT_EQ(power.count, 8);
  for (int i = 0; i < power.count; ++i) {
    if (power.roots[i].im > 0) {
      ASSERT_LT(i + 1, power.count);
      EXPECT_NEAR(static_cast<double>(power.roots[i + 1].im),
                  static_cast<double>(-power.roots[i].im), 1e-15)
          << i;
      EXPECT_NEAR(static_cast<double>(power.roots[i + 1].re),
                  static_cast<double>(power.roots[i].re), 1e-15)
          << i;
    } else if (power.roots[i].im < 0) {
      EXPECT_TRUE(i > 0 && power.roots[i - 1].im > 0) << i;
    }
  }
}

TEST(CertifyEquationTest, EquationsWithoutRoots) {
  struct Refusal {
    std::vector<long double> coefficients;
    Outcome outcome;
  };
  const Refusal cases[] = {
      {{0, 0, 0}, Outcome::kZeroPolynomial},
      {{0, 0, 3}, Outcome::kNonzeroConstant},
      {{1, INFINITY, 1}, Outcome::kNonFiniteCoefficient},
  };
  for (const Refusal& c : cases) {
    const CertifiedAnswer a = CertifyEquation(PolynomialOf(c.coefficients), Effort::kLow);
    EXPECT_EQ(a.outcome, c.outcome);
    EXPECT_EQ(a.count, 0);
  }
}

}  // namespace
}  // namespace tornal
