// Owners of FLINT and Arb values: each one inits its value on construction and clears it on
// destruction, so no path out of a function leaks one.
#ifndef TORNAL_ISOLATE_FLINT_VALUES_H_
#define TORNAL_ISOLATE_FLINT_VALUES_H_

#include <acb.h>
#include <acb_poly.h>
#include <arb.h>
#include <arf.h>
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <utility>

namespace tornal {

// One value of a FLINT type T, set up by Init and released by Clear; neither copied nor moved.
template <typename T, void (*Init)(T*), void (*Clear)(T*)>
class Owned {
 public:
  Owned() { Init(value_); }
  ~Owned() { Clear(value_); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

  T* get() { return value_; }
  const T* get() const { return value_; }

 private:
  T value_[1];
};

using Arb = Owned<arb_struct, arb_init, arb_clear>;
using Arf = Owned<arf_struct, arf_init, arf_clear>;
using Fmpq = Owned<fmpq, fmpq_init, fmpq_clear>;
using AcbPoly = Owned<acb_poly_struct, acb_poly_init, acb_poly_clear>;
using FmpzPolyFactor =
    Owned<fmpz_poly_factor_struct, fmpz_poly_factor_init, fmpz_poly_factor_clear>;

// An integer with value semantics, for the values that travel in vectors.
class Fmpz {
 public:
  Fmpz() { fmpz_init(value_); }
  Fmpz(const Fmpz& other) { fmpz_init_set(value_, other.value_); }
  Fmpz(Fmpz&& other) noexcept {
    fmpz_init(value_);
    fmpz_swap(value_, other.value_);
  }
  Fmpz& operator=(Fmpz other) noexcept {
    fmpz_swap(value_, other.value_);
    return *this;
  }
  ~Fmpz() { fmpz_clear(value_); }

  fmpz* get() { return value_; }
  const fmpz* get() const { return value_; }

 private:
  fmpz_t value_;
};

// An integer polynomial with value semantics.
class FmpzPoly {
 public:
  FmpzPoly() { fmpz_poly_init(value_); }
  FmpzPoly(const FmpzPoly& other) {
    fmpz_poly_init(value_);
    fmpz_poly_set(value_, other.value_);
  }
  FmpzPoly(FmpzPoly&& other) noexcept {
    fmpz_poly_init(value_);
    fmpz_poly_swap(value_, other.value_);
  }
  FmpzPoly& operator=(FmpzPoly other) noexcept {
    fmpz_poly_swap(value_, other.value_);
    return *this;
  }
  ~FmpzPoly() { fmpz_poly_clear(value_); }

  fmpz_poly_struct* get() { return value_; }
  const fmpz_poly_struct* get() const { return value_; }

 private:
  fmpz_poly_t value_;
};

// A vector of complex balls of a fixed length, movable.
class AcbVector {
 public:
  explicit AcbVector(slong length) : length_(length), data_(_acb_vec_init(length)) {}
  AcbVector(AcbVector&& other) noexcept
      : length_(std::exchange(other.length_, 0)), data_(std::exchange(other.data_, nullptr)) {}
  AcbVector& operator=(AcbVector&& other) noexcept {
    std::swap(length_, other.length_);
    std::swap(data_, other.data_);
    return *this;
  }
  AcbVector(const AcbVector&) = delete;
  AcbVector& operator=(const AcbVector&) = delete;
  ~AcbVector() {
    if (data_ != nullptr) _acb_vec_clear(data_, length_);
  }

  slong size() const { return length_; }
  acb_ptr get() { return data_; }
  acb_srcptr get() const { return data_; }

 private:
  slong length_;
  acb_ptr data_;
};

}  // namespace tornal

#endif  // TORNAL_ISOLATE_FLINT_VALUES_H_
