// Exact numbers n·2^a·5^b, n an integer of any size: decimal texts and long doubles read without
// rounding, for checks of written bounds that no rounding of the check itself may blur. Slow
// (schoolbook arithmetic on numbers of thousands of digits at the ends of the range): for a few
// hundred values, not millions.
#ifndef TORNAL_TESTS_EXACT_NUMBER_H_
#define TORNAL_TESTS_EXACT_NUMBER_H_

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tornal {

class ExactNumber {
 public:
  ExactNumber() = default;  // zero

  // Requires: value finite.
  static ExactNumber OfLongDouble(long double value) {
    ExactNumber x;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    // Every long double has at most 64 significant bits, so this is an integer.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    x.magnitude_ = {static_cast<std::uint32_t>(significand),
                    static_cast<std::uint32_t>(significand >> 32)};
    x.twos_ = exponent - 64;
    x.negative_ = value < 0;
    x.Trim();
    return x;
  }

  // Requires: text is a decimal such as "-1.5e-30", "0.00012" or "3".
  static ExactNumber OfDecimal(const std::string& text) {
    ExactNumber x;
    std::size_t i = text[0] == '-' ? 1 : 0;
    int scale = 0;
    bool point = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
      if (text[i] == '.') {
        point = true;
        continue;
      }
      MultiplyBy(x.magnitude_, 10, static_cast<std::uint32_t>(text[i] - '0'));
      if (point) --scale;
    }
    if (i < text.size()) scale += std::atoi(text.c_str() + i + 1);
    x.twos_ = x.fives_ = scale;
    x.negative_ = text[0] == '-';
    x.Trim();
    return x;
  }

  friend ExactNumber operator-(ExactNumber a) {
    a.negative_ = !a.negative_;
    a.Trim();
    return a;
  }

  friend ExactNumber operator+(ExactNumber a, ExactNumber b) {
    Align(a, b);
    if (a.negative_ == b.negative_) {
      Add(a.magnitude_, b.magnitude_);
    } else if (Compare(a.magnitude_, b.magnitude_) >= 0) {
      Subtract(a.magnitude_, b.magnitude_);
    } else {
      Subtract(b.magnitude_, a.magnitude_);
      a.magnitude_.swap(b.magnitude_);
      a.negative_ = b.negative_;
    }
    a.Trim();
    return a;
  }

  friend ExactNumber operator-(const ExactNumber& a, const ExactNumber& b) { return a + -b; }

  friend ExactNumber operator*(const ExactNumber& a, const ExactNumber& b) {
    ExactNumber x;
    x.magnitude_.assign(a.magnitude_.size() + b.magnitude_.size(), 0);
    for (std::size_t i = 0; i < a.magnitude_.size(); ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < b.magnitude_.size(); ++j) {
        const std::uint64_t sum = static_cast<std::uint64_t>(a.magnitude_[i]) * b.magnitude_[j] +
                                  x.magnitude_[i + j] + carry;
        x.magnitude_[i + j] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
      }
      x.magnitude_[i + b.magnitude_.size()] = static_cast<std::uint32_t>(carry);
    }
    x.twos_ = a.twos_ + b.twos_;
    x.fives_ = a.fives_ + b.fives_;
    x.negative_ = a.negative_ != b.negative_;
    x.Trim();
    return x;
  }

  friend bool operator<=(const ExactNumber& a, const ExactNumber& b) {
    return !(b - a).negative_;
  }

 private:
  using Digits = std::vector<std::uint32_t>;  // base 2^32, least significant first

  // x = x·factor + addend.
  static void MultiplyBy(Digits& x, std::uint32_t factor, std::uint32_t addend = 0) {
    std::uint64_t carry = addend;
    for (std::uint32_t& digit : x) {
      const std::uint64_t product = static_cast<std::uint64_t>(digit) * factor + carry;
      digit = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) x.push_back(static_cast<std::uint32_t>(carry));
  }

  static void ShiftLeft(Digits& x, int bits) {
    if (x.empty()) return;
    x.insert(x.begin(), static_cast<std::size_t>(bits / 32), 0);
    if (bits % 32 != 0) MultiplyBy(x, std::uint32_t{1} << (bits % 32));
  }

  static int Compare(const Digits& a, const Digits& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
  }

  static void Add(Digits& a, const Digits& b) {
    a.resize(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      carry += static_cast<std::uint64_t>(a[i]) + (i < b.size() ? b[i] : 0);
      a[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
  }

  // Requires: a >= b.
  static void Subtract(Digits& a, const Digits& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      std::int64_t difference =
          static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
      borrow = difference < 0 ? 1 : 0;
      a[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
  }

  // Both on the smallest powers of two and five of the pair, values unchanged.
  static void Align(ExactNumber& a, ExactNumber& b) {
    const int twos = std::min(a.twos_, b.twos_), fives = std::min(a.fives_, b.fives_);
    for (ExactNumber* x : {&a, &b}) {
      ShiftLeft(x->magnitude_, x->twos_ - twos);
      // 5^13 is the largest power of five below 2^32.
      for (int left = x->fives_ - fives; left > 0; left -= 13) {
        std::uint32_t power = 1;
        for (int k = 0; k < std::min(left, 13); ++k) power *= 5;
        MultiplyBy(x->magnitude_, power);
      }
      x->twos_ = twos;
      x->fives_ = fives;
    }
  }

  void Trim() {
    while (!magnitude_.empty() && magnitude_.back() == 0) magnitude_.pop_back();
    if (magnitude_.empty()) negative_ = false;
  }

  bool negative_ = false;
  Digits magnitude_;  // no leading zero digits; empty for zero
  int twos_ = 0;
  int fives_ = 0;
};

}  // namespace tornal

#endif  // TORNAL_TESTS_EXACT_NUMBER_H_
