// An integer of GMP's for the duration of a scope, and the bit count the room weighs values by.
#ifndef TORNAL_EXACT_EXACT_INTEGER_H_
#define TORNAL_EXACT_EXACT_INTEGER_H_

#include <gmp.h>

#include <cstddef>

namespace tornal {

class ExactInteger {
 public:
  ExactInteger() { mpz_init(value_); }
  ExactInteger(const ExactInteger&) = delete;
  ExactInteger(ExactInteger&& other) noexcept {
    mpz_init(value_);
    mpz_swap(value_, other.value_);
  }
  ExactInteger& operator=(const ExactInteger&) = delete;
  ExactInteger& operator=(ExactInteger&& other) noexcept {
    mpz_swap(value_, other.value_);
    return *this;
  }
  ~ExactInteger() { mpz_clear(value_); }
  mpz_srcptr Get() const { return value_; }
  mpz_ptr Get() { return value_; }

 private:
  mpz_t value_;
};

// The bits of |n|, none for zero: GMP's own count gives zero one bit.
inline std::size_t BitCount(mpz_srcptr n) { return mpz_sgn(n) == 0 ? 0 : mpz_sizeinbase(n, 2); }

}  // namespace tornal

#endif  // TORNAL_EXACT_EXACT_INTEGER_H_
