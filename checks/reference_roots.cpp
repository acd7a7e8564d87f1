// The equation goes into FLINT exactly, through the 64-bit significand and the exponent of
// every coefficient; Arb isolates the roots of each squarefree factor, and each root is then
// tried as an exact long double pair by evaluating the factor there without rounding.
#include "checks/reference_roots.h"

#include <arb_fmpz_poly.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly_factor.h>

#include <cmath>
#include <limits>

namespace tornal {
namespace bench {
namespace {

constexpr int kSignificandBits = std::numeric_limits<long double>::digits;

// |x| = significand·2^exponent with an integer significand below 2^64.
void Decompose(long double x, fmpz_t significand, long& exponent) {
  int e = 0;
  const long double fraction = std::frexp(std::fabs(x), &e);
  fmpz_set_ui(significand, static_cast<unsigned long>(std::ldexp(fraction, kSignificandBits)));
  if (x < 0) fmpz_neg(significand, significand);
  exponent = e - kSignificandBits;
}

// f(z) == 0 exactly, z a point with long double parts.
bool IsExactRoot(const fmpz_poly_t f, long double re, long double im) {
  acb_t z;
  acb_t value;
  acb_init(z);
  acb_init(value);
  SetExact(arb_midref(acb_realref(z)), re);
  SetExact(arb_midref(acb_imagref(z)), im);
  arb_fmpz_poly_evaluate_acb_horner(value, f, z, ARF_PREC_EXACT);
  const bool zero = acb_is_zero(value) != 0;
  acb_clear(z);
  acb_clear(value);
  return zero;
}

// The long double nearest the ball's centre; 0 where the ball holds 0, as the part of a root
// on an axis is held by a ball around 0 of the root's accuracy, not by 0 itself.
long double Nearest(const arb_t part) {
  return arb_contains_zero(part) ? 0 : NearestLongDouble(arb_midref(part));
}

}  // namespace

void SetExact(arf_t out, long double x) {
  if (x == 0) {
    arf_zero(out);
    return;
  }
  fmpz_t significand;
  fmpz_t exponent;
  fmpz_init(significand);
  fmpz_init(exponent);
  long e = 0;
  Decompose(x, significand, e);
  fmpz_set_si(exponent, e);
  arf_set_fmpz_2exp(out, significand, exponent);
  fmpz_clear(significand);
  fmpz_clear(exponent);
}

long double NearestLongDouble(const arf_t x) {
  if (arf_is_zero(x)) return 0;
  arf_t rounded;
  fmpz_t significand;
  fmpz_t exponent;
  arf_init(rounded);
  fmpz_init(significand);
  fmpz_init(exponent);
  arf_set_round(rounded, x, kSignificandBits, ARF_RND_NEAR);
  arf_get_fmpz_2exp(significand, exponent, rounded);
  const bool negative = fmpz_sgn(significand) < 0;
  fmpz_abs(significand, significand);
  const long double magnitude = std::ldexp(static_cast<long double>(fmpz_get_ui(significand)),
                                           static_cast<int>(fmpz_get_si(exponent)));
  arf_clear(rounded);
  fmpz_clear(significand);
  fmpz_clear(exponent);
  return negative ? -magnitude : magnitude;
}

void ExactIntegerPolynomial(fmpz_poly_t out, const Polynomial& P) {
  fmpz_t significands[kCoefficientSlots];
  long exponents[kCoefficientSlots] = {};
  long lowest = 0;
  bool any = false;
  for (int i = 0; i <= P.degree; ++i) {
    fmpz_init(significands[i]);
    if (P.coef[i] == 0) continue;
    Decompose(P.coef[i], significands[i], exponents[i]);
    if (!any || exponents[i] < lowest) lowest = exponents[i];
    any = true;
  }
  fmpz_poly_zero(out);
  fmpz_t term;
  fmpz_init(term);
  for (int i = 0; i <= P.degree; ++i) {
    if (P.coef[i] != 0) {
      fmpz_mul_2exp(term, significands[i], static_cast<unsigned long>(exponents[i] - lowest));
      fmpz_poly_set_coeff_fmpz(out, i, term);
    }
    fmpz_clear(significands[i]);
  }
  fmpz_clear(term);
}

ReferenceRoots::ReferenceRoots(const Polynomial& P, long bits) : degree_(P.degree) {
  roots_ = _acb_vec_init(degree_);
  fmpz_poly_t whole;
  fmpz_poly_init(whole);
  ExactIntegerPolynomial(whole, P);
  fmpz_poly_factor_t factors;
  fmpz_poly_factor_init(factors);
  fmpz_poly_factor_squarefree(factors, whole);
  int next = 0;
  for (long k = 0; k < factors->num; ++k) {
    const fmpz_poly_struct* f = factors->p + k;
    const int degree = static_cast<int>(fmpz_poly_degree(f));
    if (degree < 1) continue;
    arb_fmpz_poly_complex_roots(roots_ + next, f, 0, bits);
    for (int j = next; j < next + degree; ++j) {
      acb_struct* root = roots_ + j;
      const long double re = Nearest(acb_realref(root));
      const long double im = Nearest(acb_imagref(root));
      const bool exact = IsExactRoot(f, re, im);
      if (exact) {
        acb_zero(root);
        SetExact(arb_midref(acb_realref(root)), re);
        SetExact(arb_midref(acb_imagref(root)), im);
      }
      multiplicity_.push_back(static_cast<int>(factors->exp[k]));
      exact_.push_back(exact);
      nearestRe_.push_back(re);
      nearestIm_.push_back(im);
    }
    next += degree;
  }
  fmpz_poly_factor_clear(factors);
  fmpz_poly_clear(whole);
}

ReferenceRoots::~ReferenceRoots() { _acb_vec_clear(roots_, degree_); }

}  // namespace bench
}  // namespace tornal
