// An integer polynomial multiplied out factor by factor in FLINT, for the seeded classes whose
// roots are known exactly, and its nearest long double equation.
#ifndef TORNAL_CHECKS_INTEGER_PRODUCT_H_
#define TORNAL_CHECKS_INTEGER_PRODUCT_H_

#include <arf.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include <vector>

#include "checks/reference_roots.h"
#include "engine/engine.h"

namespace tornal {
namespace bench {

// Integer coefficients below this bound are exact in long double.
constexpr int kExactBits = 63;

// An integer polynomial being multiplied out.
class Product {
 public:
  Product() {
    fmpz_poly_init(p_);
    fmpz_poly_set_ui(p_, 1);
  }
  ~Product() { fmpz_poly_clear(p_); }
  Product(const Product&) = delete;
  Product& operator=(const Product&) = delete;

  const fmpz_poly_struct* Poly() const { return p_; }
  int Degree() const { return static_cast<int>(fmpz_poly_degree(p_)); }

  // P := P·(a·x - b)^times.
  void Linear(long a, long b, int times = 1) {
    fmpz_poly_t f;
    fmpz_poly_init(f);
    fmpz_poly_set_coeff_si(f, 1, a);
    fmpz_poly_set_coeff_si(f, 0, -b);
    Times(f, times);
    fmpz_poly_clear(f);
  }

  // P := P·(x² + b·x + c)^times.
  void Quadratic(long b, long c, int times = 1) {
    fmpz_poly_t f;
    fmpz_poly_init(f);
    fmpz_poly_set_coeff_si(f, 2, 1);
    fmpz_poly_set_coeff_si(f, 1, b);
    fmpz_poly_set_coeff_si(f, 0, c);
    Times(f, times);
    fmpz_poly_clear(f);
  }

  // P := P·f, f given lowest power first.
  void Times(const std::vector<long>& f) {
    fmpz_poly_t g;
    fmpz_poly_init(g);
    for (std::size_t i = 0; i < f.size(); ++i)
      fmpz_poly_set_coeff_si(g, static_cast<long>(i), f[i]);
    Times(g, 1);
    fmpz_poly_clear(g);
  }

  // The polynomial in long double, rounded to nearest; false where it is not exact or when
  // exact is required and a coefficient does not fit.
  bool Get(Polynomial& P, bool exactRequired) const {
    const int degree = Degree();
    if (degree < 1 || degree > kMaxDegree) return false;
    P = Polynomial{};
    P.degree = static_cast<std::uint8_t>(degree);
    arf_t x;
    arf_init(x);
    bool exact = true;
    for (int i = 0; i <= degree; ++i) {
      const fmpz* c = fmpz_poly_get_coeff_ptr(p_, i);
      if (fmpz_bits(c) > kExactBits) exact = false;
      arf_set_fmpz(x, c);
      P.coef[i] = NearestLongDouble(x);
    }
    arf_clear(x);
    return exact || !exactRequired;
  }

  // P := P·f^times.
  void Times(const fmpz_poly_t f, int times) {
    for (int t = 0; t < times; ++t) fmpz_poly_mul(p_, p_, f);
  }

 private:
  fmpz_poly_t p_;
};

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_CHECKS_INTEGER_PRODUCT_H_
