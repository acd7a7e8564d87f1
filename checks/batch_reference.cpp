// The exact equation's squarefree factors from FLINT and their roots from Arb, each root kept
// beside the factor it belongs to. The Durand-Kerner iteration starts from the Newton polygon's
// moduli and runs until every root's own correction is small beside that root: Arb's search
// stops on corrections beside the largest root, which leaves roots of 2^-15000 beside roots of
// 2^15000 unrefined until the precision spans the whole range. Arb then validates the result
// (every ball holding exactly one root), the precision doubling until it does or the time is
// up. A ball that reaches the real axis is widened to be symmetric about it; where it still
// meets no other ball, its one root equals its conjugate, so it is real and its imaginary part
// is set to exactly 0.
#include <acb_poly.h>
#include <arb_fmpz_poly.h>

#include <cmath>

#include "checks/batch_promises.h"
#include "checks/reference_roots.h"

namespace tornal {
namespace bench {
namespace {

// Durand-Kerner steps per attempt, per root.
constexpr long kStepsPerRoot = 20;
// Bits beyond the wanted accuracy at which a root's correction counts as converged.
constexpr long kConvergedMargin = 32;
// Steps between looks at the clock.
constexpr long kStepsPerLook = 8;
// Turns the circles of the starting points so that no start is real or on another circle's ray.
constexpr double kTwist = 0.4;

// Starting points on circles of the Newton polygon's moduli (the upper hull of i, log2|a_i|).
void NewtonStarts(acb_ptr starts, const fmpz_poly_struct* f) {
  const long n = fmpz_poly_degree(f);
  std::vector<long> hull;
  std::vector<double> height(n + 1, -INFINITY);
  for (long i = 0; i <= n; ++i) {
    const fmpz* c = fmpz_poly_get_coeff_ptr(f, i);
    if (fmpz_is_zero(c)) continue;
    long e = 0;
    const double m = fmpz_get_d_2exp(&e, c);
    height[i] = static_cast<double>(e) + std::log2(std::fabs(m));
    while (hull.size() >= 2) {
      const long a = hull[hull.size() - 2];
      const long b = hull.back();
      // b is below the chord from a to i: not on the upper hull.
      if ((height[b] - height[a]) * (i - a) <= (height[i] - height[a]) * (b - a)) {
        hull.pop_back();
      } else {
        break;
      }
    }
    hull.push_back(i);
  }
  long next = 0;
  for (std::size_t k = 0; k + 1 < hull.size(); ++k) {
    const long a = hull[k];
    const long b = hull[k + 1];
    const double logModulus = (height[a] - height[b]) / static_cast<double>(b - a);
    const double whole = std::floor(logModulus);
    const double r = std::exp2(logModulus - whole);
    for (long j = 0; j < b - a; ++j) {
      const double angle = 2 * M_PI * (static_cast<double>(j) + kTwist) / (b - a) + kTwist * k;
      acb_set_d_d(starts + next, r * std::cos(angle), r * std::sin(angle));
      acb_mul_2exp_si(starts + next, starts + next, static_cast<long>(whole));
      ++next;
    }
  }
}

bool Accurate(acb_srcptr roots, long n, long bits) {
  for (long j = 0; j < n; ++j) {
    if (acb_rel_accuracy_bits(roots + j) < bits) return false;
  }
  return true;
}

// The magnitude given 0: far below any root's or correction's, and far from overflowing.
constexpr long kZeroMagnitude = -(1L << 60);

// An exponent e with |x| < 2^e.
long Magnitude(const arf_t x) {
  return arf_is_zero(x) ? kZeroMagnitude : arf_abs_bound_lt_2exp_si(x);
}

// The largest of the last step's corrections (held as the radii) beside its root, in bits.
long WorstCorrection(acb_srcptr roots, long n) {
  long worst = kZeroMagnitude;
  arf_t c;
  arf_init(c);
  for (long j = 0; j < n && worst < -kZeroMagnitude; ++j) {
    const acb_struct* z = roots + j;
    const long size =
        std::max(Magnitude(arb_midref(acb_realref(z))), Magnitude(arb_midref(acb_imagref(z))));
    arf_set_mag(c, arb_radref(acb_realref(z)));
    long step = Magnitude(c);
    arf_set_mag(c, arb_radref(acb_imagref(z)));
    step = std::max(step, Magnitude(c));
    // A midpoint at 0 is no root of f, so not converged.
    worst = size == kZeroMagnitude ? -kZeroMagnitude : std::max(worst, step - size);
  }
  arf_clear(c);
  return worst;
}

void ClearRadii(acb_ptr roots, long n) {
  for (long j = 0; j < n; ++j) {
    mag_zero(arb_radref(acb_realref(roots + j)));
    mag_zero(arb_radref(acb_imagref(roots + j)));
  }
}

// The roots of f, squarefree with f(0) != 0, to `bits` relative bits; false where the deadline
// passed first.
bool FactorRoots(acb_ptr roots, const fmpz_poly_struct* f, long bits, Deadline deadline) {
  const long n = fmpz_poly_degree(f);
  NewtonStarts(roots, f);
  acb_poly_t p;
  acb_poly_init(p);
  bool done = false;
  bool late = false;
  for (long prec = 2 * bits + 64; !done && !late; prec *= 2) {
    // Rounded coefficients are balls that hold the exact ones, so the validation stays sound.
    acb_poly_set_fmpz_poly(p, f, prec);
    for (long step = 0; step < kStepsPerRoot * n && !late; ++step) {
      _acb_poly_refine_roots_durand_kerner(roots, p->coeffs, n + 1, prec);
      if (WorstCorrection(roots, n) < -(bits + kConvergedMargin)) break;
      late = step % kStepsPerLook == 0 && Clock::now() > deadline;
    }
    done = !late && _acb_poly_validate_roots(roots, p->coeffs, n + 1, prec) == n &&
           Accurate(roots, n, bits);
    if (!done) ClearRadii(roots, n);
    late = late || (!done && Clock::now() > deadline);
  }
  acb_poly_clear(p);
  return done;
}

// Real roots given an imaginary part of exactly 0 where the symmetric ball proves them real.
void MarkReal(acb_ptr roots, long n, long prec) {
  acb_t wide;
  acb_init(wide);
  for (long j = 0; j < n; ++j) {
    arb_struct* im = acb_imagref(roots + j);
    if (arb_is_zero(im) || !arb_contains_zero(im)) continue;
    acb_set(wide, roots + j);
    arf_t reach;
    arf_init(reach);
    arb_get_abs_ubound_arf(reach, im, prec);
    arb_zero(acb_imagref(wide));
    arb_add_error_arf(acb_imagref(wide), reach);
    arf_clear(reach);
    bool alone = true;
    for (long k = 0; k < n && alone; ++k) alone = k == j || !acb_overlaps(wide, roots + k);
    if (alone) arb_zero(im);
  }
  acb_clear(wide);
}

}  // namespace

BatchReference::BatchReference(const Polynomial& P, long bits, Deadline deadline)
    : degree_(P.degree), bits_(bits) {
  roots_ = _acb_vec_init(degree_);
  fmpz_poly_t whole;
  fmpz_poly_t rest;
  fmpz_poly_init(whole);
  fmpz_poly_init(rest);
  ExactIntegerPolynomial(whole, P);
  fmpz_poly_factor_init(factors_);
  fmpz_poly_factor_squarefree(factors_, whole);
  int next = 0;
  for (long k = 0; k < factors_->num && complete_; ++k) {
    const fmpz_poly_struct* f = factors_->p + k;
    const int degree = static_cast<int>(fmpz_poly_degree(f));
    if (degree < 1) continue;
    // A squarefree factor holds 0 at most once.
    const bool zero = fmpz_is_zero(fmpz_poly_get_coeff_ptr(f, 0));
    if (zero) acb_zero(roots_ + next);
    fmpz_poly_shift_right(rest, f, zero ? 1 : 0);
    if (degree > (zero ? 1 : 0))
      complete_ = FactorRoots(roots_ + next + (zero ? 1 : 0), rest, bits, deadline);
    MarkReal(roots_ + next, degree, bits + 64);
    for (int j = 0; j < degree; ++j) factor_.push_back(static_cast<int>(k));
    next += degree;
  }
  fmpz_poly_clear(rest);
  fmpz_poly_clear(whole);
}

BatchReference::~BatchReference() {
  fmpz_poly_factor_clear(factors_);
  _acb_vec_clear(roots_, degree_);
}

}  // namespace bench
}  // namespace tornal
