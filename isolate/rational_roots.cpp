// A rational root a/b in lowest terms of a primitive g has b | lead(g) and a | g(0), so
// m = lead·a/b is an integer with |m| <= |lead·g(0)|. For a prime p dividing neither lead nor
// the discriminant, each root of g modulo p lifts to one root ρ modulo p^k (Hensel), the root
// a/b reduces to one of them, and m ≡ lead·ρ: with p^k > 2·|lead·g(0)| the symmetric residue
// is m itself. Each candidate is kept only when it divides exactly. Called by ExactFactors.
#include "isolate/rational_roots.h"

#include <flint/fmpz_factor.h>
#include <flint/fmpz_mod_poly.h>
#include <flint/fmpz_mod_poly_factor.h>
#include <flint/nmod_poly.h>
#include <flint/nmod_poly_factor.h>
#include <flint/ulong_extras.h>

namespace tornal {
namespace {

// The primes tried start here: large enough that few divide the discriminant of a factor of
// degree 300 or less, small enough for single-limb arithmetic modulo p.
constexpr mp_limb_t kFirstPrime = mp_limb_t{1} << 20;
// Primes tried before the full factorisation is left to find the rational roots alone.
constexpr int kPrimeTries = 8;
// Fewer roots modulo p than this are left to the full factorisation: it recombines few local
// factors quickly, while lifting a root to p^k costs as much when the coefficients are long.
constexpr slong kFewestRootsToLift = 4;

// The number of roots modulo p, or -1 where modulo p the polynomial loses its degree or its
// squarefreeness.
slong LocalRootCount(const fmpz_poly_struct* g, mp_limb_t p) {
  if (fmpz_fdiv_ui(fmpz_poly_lead(g), p) == 0) return -1;
  nmod_poly_t reduced;
  nmod_poly_init(reduced, p);
  fmpz_poly_get_nmod_poly(reduced, g);
  slong count = -1;
  if (nmod_poly_is_squarefree(reduced)) {
    nmod_poly_factor_t roots;
    nmod_poly_factor_init(roots);
    nmod_poly_roots(roots, reduced, 0);
    count = roots->num;
    nmod_poly_factor_clear(roots);
  }
  nmod_poly_clear(reduced);
  return count;
}

// The roots of g modulo p^k, lifted from those modulo p.
class LiftedRoots {
 public:
  LiftedRoots(const fmpz_poly_struct* g, mp_limb_t p, ulong k) {
    fmpz_factor_init(modulus_);
    _fmpz_factor_append_ui(modulus_, p, k);
    Fmpz power;
    fmpz_ui_pow_ui(power.get(), p, k);
    fmpz_mod_ctx_init(context_, power.get());
    fmpz_mod_poly_init(reduced_, context_);
    fmpz_mod_poly_factor_init(roots_, context_);
    fmpz_mod_poly_set_fmpz_poly(reduced_, g, context_);
    found_ = fmpz_mod_poly_roots_factored(roots_, reduced_, 0, modulus_, context_) != 0;
  }
  ~LiftedRoots() {
    fmpz_mod_poly_factor_clear(roots_, context_);
    fmpz_mod_poly_clear(reduced_, context_);
    fmpz_mod_ctx_clear(context_);
    fmpz_factor_clear(modulus_);
  }
  LiftedRoots(const LiftedRoots&) = delete;
  LiftedRoots& operator=(const LiftedRoots&) = delete;

  slong count() const { return found_ ? roots_->num : 0; }
  // lead·ρ_i as the integer of least magnitude in its class.
  void Scaled(fmpz_t out, slong i, const fmpz_t lead) const {
    // Each factor is x − ρ_i, monic.
    fmpz_mod_poly_get_coeff_fmpz(out, roots_->poly + i, 0, context_);
    fmpz_neg(out, out);
    fmpz_mul(out, out, lead);
    fmpz_smod(out, out, fmpz_mod_ctx_modulus(context_));
  }

 private:
  fmpz_factor_t modulus_;
  fmpz_mod_ctx_t context_;
  fmpz_mod_poly_t reduced_;
  fmpz_mod_poly_factor_t roots_;
  bool found_ = false;
};

// The exponent k with p^k > bound.
ulong ExponentAbove(const fmpz_t bound, mp_limb_t p) {
  const ulong bitsOfPrime = FLINT_BIT_COUNT(p) - 1;
  return fmpz_bits(bound) / bitsOfPrime + 1;
}

// The roots modulo the first prime that suits, -1 where none of those tried does.
slong LocalRoots(const fmpz_poly_struct* g, mp_limb_t& p) {
  p = kFirstPrime;
  slong count = -1;
  for (int tries = 0; tries < kPrimeTries && count < 0; ++tries) {
    p = n_nextprime(p, 1);
    count = LocalRootCount(g, p);
  }
  return count;
}

}  // namespace

bool FewRationalRoots(const fmpz_poly_struct* polynomial) {
  mp_limb_t p = 0;
  const slong count = LocalRoots(polynomial, p);
  return count >= 0 && count < kFewestRootsToLift;
}

std::vector<FmpzPoly> TakeRationalRoots(FmpzPoly& polynomial) {
  std::vector<FmpzPoly> factors;
  const fmpz_poly_struct* g = polynomial.get();
  if (fmpz_poly_degree(g) < 2) return factors;
  mp_limb_t p = 0;
  if (LocalRoots(g, p) < kFewestRootsToLift) return factors;
  Fmpz lead;
  Fmpz bound;
  fmpz_set(lead.get(), fmpz_poly_lead(g));
  fmpz_mul(bound.get(), lead.get(), g->coeffs);
  fmpz_abs(bound.get(), bound.get());
  fmpz_mul_2exp(bound.get(), bound.get(), 1);
  const LiftedRoots lifted(g, p, ExponentAbove(bound.get(), p));
  Fmpz m;
  Fmpz common;
  FmpzPoly quotient;
  for (slong i = 0; i < lifted.count(); ++i) {
    lifted.Scaled(m.get(), i, lead.get());
    if (fmpz_is_zero(m.get())) continue;
    // The candidate a/b = m/lead in lowest terms, as b·x − a with b > 0.
    FmpzPoly linear;
    fmpz_gcd(common.get(), m.get(), lead.get());
    if (fmpz_sgn(lead.get()) < 0) fmpz_neg(common.get(), common.get());
    fmpz_divexact(m.get(), m.get(), common.get());
    fmpz_neg(m.get(), m.get());
    fmpz_poly_set_coeff_fmpz(linear.get(), 0, m.get());
    fmpz_divexact(m.get(), lead.get(), common.get());
    fmpz_poly_set_coeff_fmpz(linear.get(), 1, m.get());
    if (fmpz_poly_divides(quotient.get(), polynomial.get(), linear.get()) == 0) continue;
    std::swap(polynomial, quotient);
    factors.push_back(std::move(linear));
  }
  return factors;
}

}  // namespace tornal
